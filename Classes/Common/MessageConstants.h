/*
 * Keeps the displayed texts as constants grouped by where they are shown, with Japanese under the
 * plain names and English and Korean under the EN_ and KOR_ prefixes. Nothing here picks a
 * language; the code that shows a text chooses the constant. Being inline, each constant is a
 * single object shared by every source that includes this header, not a copy per source.
 * Comparisons go by content, so editing a text changes what every comparison with it matches, line
 * feeds included.
 */
#pragma once
// The texts of message dialogs and notices ("\n" is a line feed). Dialogs choose their pictures
// by comparing their message with these texts, so each is spelled once, here.
#include <string>

namespace MessageConstants {

namespace FrameLayer {
// This namespace has the same name as the FrameLayer dialog class. A using-directive for
// MessageConstants in code that also sees the class would make the plain name ambiguous, so write
// the full path.
inline const std::string HINT_MOVIE = "短い動画を視聴してヒントを見ますか？";
inline const std::string NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline const std::string NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline const std::string SETUP_TWEET = "ツイート準備中・・・。";
inline const std::string HINT_MENU = "";
inline const std::string TUTORIAL_FINISH = "";
inline const std::string TUTORIAL_START = "";
inline const std::string REVIEW = "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。\n\n今後の開発にとても役立ちます。";
inline const std::string GINGER = "ジンジャーブレッドマンを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
inline const std::string ITEM_MAX = "アイテムがいっぱいです。";
// Lengths count bytes, not characters: these four characters take 12 bytes in UTF-8.
inline const std::string TITLE = "タイトル";
inline const std::string EN_HINT_MOVIE = "Watch a movie and look at the hint?";
inline const std::string EN_NOT_HINT_MOVIE = "Failed to fetch video.";
inline const std::string EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
inline const std::string EN_HINT_MENU = "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
inline const std::string EN_TUTORIAL_FINISH = "";
inline const std::string EN_TUTORIAL_START = "";
inline const std::string EN_REVIEW = "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";
inline const std::string EN_GINGER = "Start the game again for access to the bonus stage!\n\nFind everything hidden in the game!\n\nGet more power with mini-games too…?";
inline const std::string EN_SETUP_TWEET = "Getting ready to tweet..";
inline const std::string EN_ITEM_MAX = "Item is full.";
inline const std::string EN_TITLE = "Go back to title screen?\n\nYou can still keep playing even from the title screen!";
// Has the same text as GameMachine::EN_INSERT_COIN, so a comparison by content cannot tell the two
// apart.
inline const std::string EN_DISC_INSERT = "Please insert coins.";
// The GAME_1 texts explain the number puzzle and the GAME_2 texts the balloon counting. Line feeds
// are placed per language: this text is broken in two, its Korean counterpart is one line.
inline const std::string EN_GAME_1_1 = "Tap the puzzle next to the black squares\n\nto move the puzzle!";
inline const std::string EN_GAME_1_2 = "Complete the puzzle by arranging 1, 2, 3...\n\nin order from the top left!";
inline const std::string EN_GAME_1_3 = "Use the hints if you get stuck!";
inline const std::string EN_GAME_2_1 = "Tap the bottom balloon to make the balloon\n\ncount go up!";
inline const std::string EN_GAME_2_2 = "Balloons will float up from the back!\n\nTap and count!";
inline const std::string EN_GAME_2_3 = "";
inline const std::string EN_GAME_2_4 = "";
inline const std::string KOR_GAME_1_1 = "검은 칸 옆에 있는 퍼즐을 탭하면 퍼즐이 움직여요!";
inline const std::string KOR_GAME_1_2 = "왼쪽 위에서부터 1,2,3...\n\n순으로 모아 퍼즐을 완성시켜 보세요!";
inline const std::string KOR_GAME_1_3 = "모를 때는 힌트를 활용해 보세요!";
inline const std::string KOR_GAME_2_1 = "아래의 풍선을 탭하면 풍선의 숫자가 늘어나요!";
inline const std::string KOR_GAME_2_2 = "안에서 풍선이 떠오르네요!";
inline const std::string KOR_GAME_2_3 = "";
inline const std::string KOR_GAME_2_4 = "";
}  // namespace FrameLayer

// The notice that progress cannot be saved (a full or read-only storage), shown once a session.
namespace Save {
// FrameLayer has a TITLE too, with a different text, so the namespace must be given.
inline const std::string TITLE = "ViradiVizi";
inline const std::string NOT_SAVED = "データを保存できません。\n\n空き容量がないか、書き込みができません。\nゲームは保存を試み続けます。";
inline const std::string EN_NOT_SAVED = "Your progress cannot be saved.\n\nThe storage is full or cannot be written.\nThe game keeps trying to save it.";
}  // namespace Save

namespace Common {
inline const std::string UNLOCKED = "UNLOCKED";
inline const std::string ERROR = "ERROR";
}  // namespace Common

namespace GameMachine {
// Its English counterpart is EN_PLAY_MORE, so the pairs cannot be found by adding the prefix to a
// name.
inline const std::string ONE_MORE_PLAY = "また遊ぶ？";
inline const std::string INSERT_COIN = "コインを入れてください";
inline const std::string POWER = "電源を入れてください";
inline const std::string EN_PLAY_MORE = "Do you play again?";
inline const std::string EN_INSERT_COIN = "Please insert coins.";
inline const std::string EN_POWER = "Please turn on the power";
}  // namespace GameMachine

}  // namespace MessageConstants
