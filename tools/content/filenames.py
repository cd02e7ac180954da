"""Pictures that the texture preloader warms at start-up (FileName.csv).

The inventory bar shows every item with its " 2" picture, so those come first;
then the dialog icons and the small pictures shared by several screens.
"""

_ITEM_PICTURES = [
    "CoinGold.png", "CoinSilver.png", "Scoop.png", "Stake.png", "BowBroken.png",
    "Nipper.png", "String.png", "Bow.png", "ArrowTip.png", "ArrowWing.png",
    "ArrowBroken.png", "Arrow.png", "JoloEmpty.png", "BowWithArrow.png",
    "Ladder.png", "Spray.png", "Oil.png", "VaseEmpty.png", "Vase.png", "Fish.png",
    "Spanner.png", "Bread.png", "Apple.png", "Wine.png", "Pot.png", "Whistle.png",
    "Ax.png", "Carrot.png", "Cutter.png", "Branch.png", "Bond.png", "Tong.png",
    "SweetPotato.png", "Pickel.png", "RollerWhite.png", "RollerRed.png",
    "Hammer.png", "PaintCanEmpty.png", "PikoHammer.png", "FishingLine.png",
    "FishingRod.png", "Basket.png", "Tape.png", "Driver.png", "DriverScrew.png",
    "DriverHandle.png",
]


def _bar_picture(name):
    # The bar inserts " 2" before the four-character extension.
    return name[:-4] + " 2" + name[-4:]


FILE_NAMES = [_bar_picture(n) for n in _ITEM_PICTURES] + [
    "clear.png",
    "icon_restart.png",
    "powerGauge.png",
    "frame_btn_orange.png",
    "iconmonstr-handshake-6-240.png",
    "iconmonstr-light-bulb-18-240-2.png",
    "iconmonstr-warning-3-240.png",
] + [f"number_{n}.png" for n in range(9)]
