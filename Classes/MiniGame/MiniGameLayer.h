#pragma once
// The screen of an arcade mini-game as the game frame holds it: a white layer with its scene file
// (title, four level buttons, three tutorial pages over "frame" and "black", the hint and reset
// buttons, the board holder "base", the picture "clear"), the choice of a level, the tutorial of
// level 1 and the end of a won level (its cleared mark, its condition, back two views). The
// traffic-light game and the street-tile maze derive from it and bring their board.
//
// Contracts:
// - A level starts only with a board that reads whole (see setup()); a bad board file is logged
//   and the level choice stays on screen.
// - One attempt has one result: the first of clear and game over wins, later ones are ignored
//   until the board is reset (resetResult()).
// - Work that runs later from the screen's scene (the callbacks of SceneManager::fade) is made
//   with guarded(): it does nothing once this screen is gone or off the running scene.
// - The raw-touch hooks of the base do nothing here: every input is a widget's.
#include <functional>
#include <memory>
#include <string>
#include "Screen/BaseLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class PhysicsContact;
class Widget;
}  // namespace engine

class MiniGameLayer : public BaseLayer {
public:
    static constexpr int LEVELS = 4;
    static constexpr int TUTORIAL_PAGES = 3;

    /// Which game the screen plays: its files, texts, keys and condition.
    struct Kind {
        std::string layerName;        // "FirstGameLayer.csb"
        std::string boardPrefix;      // "FirstGameLayer": the board of level n is prefix + n + ".csb"
        std::string clearedKeyPrefix; // "1_": the key-value store's cleared mark of level n
        int firstTutorialSentence;    // the sentence of page 1; pages 2 and 3 follow
        int condition;                // completed by a won level
        std::string burstFile;        // the particle file of a won level's burst ("alice.plist")
    };

    /// The names the screens look up in their scene file (checked by the scene lint).
    static std::vector<std::string> sceneNodes();

    /// Starts the game music of the mini-games; the frame switches back when it closes.
    MiniGameLayer();
    ~MiniGameLayer() override;

    /// A contact that began in the scene's physics world, passed on by the game frame.
    virtual void onContactBegin(engine::PhysicsContact& contact) = 0;
    /// The hint (the hint button, the menu's hint, the reward of a video).
    virtual void incentive() = 0;
    virtual void restart() = 0;
    virtual void gameOver() = 0;
    virtual void clearAnimation() = 0;

    /// A test entry for other tests and scripts, not reachable by a player: wins the level being
    /// played, or loads the current level (1 until one is chosen) and wins it. False, with a log
    /// line, when this attempt already has its result or the board cannot be loaded.
    bool winCurrentLevel();

    /// Completes the game's condition and removes the two topmost views (the frame and the view
    /// that opened it), when this screen still belongs to the current game scene.
    void close();

    void startTutorial();
    /// Turns the page on show (a tap on "black"); a page still fading in ignores the tap.
    void tutorial();
    virtual void finishTutorial() = 0;
    void runPlayer() {}

    int getLevel() const { return level; }
    bool isBoardLoaded() const { return boardLoaded; }
    /// True once this attempt has its result (clear or game over).
    bool isFinished() const { return finished; }
    int getTutorialPage() const { return tutorialPage; }
    const engine::Vector<engine::Widget*>& getTutorialPages() const { return tutorialPages; }
    engine::Node* getBase() const { return base; }
    /// The board shown in "base" ("root"), or null.
    engine::Node* getBoard() const;
    /// The sentence shown on level button n.
    static int levelTitleSentence(int level) { return 24 + level; }
    /// The file of the board of the level.
    std::string boardFile(int level) const { return boardFile(kind.boardPrefix, level); }
    /// The board file of a game's prefix and a level: "FirstGameLayer" and 1 give "FirstGameLayer1.csb".
    static std::string boardFile(const std::string& prefix, int level);
    /// The contracts of a game's level boards: each board file with the nodes the game looks up.
    static std::vector<SceneLoader::Contract> boardContracts(const std::string& prefix,
                                                             const std::vector<std::string>& nodes);

protected:
    /// The creation steps both games share, in their order; false when the layer cannot be made.
    bool initScreen(const Kind& kind);
    /// Loads the board of `level`; false (logged) when it is missing or does not read whole.
    virtual bool setup() = 0;
    /// What follows the level choice on levels 2 to 4 (level 1 runs the tutorial first).
    virtual void beginPlay() = 0;

    /// Replaces the board in "base" by the file's root, named "root"; null when the file cannot
    /// be loaded (the old board is gone either way).
    engine::Node* loadBoard(const std::string& file);
    /// Logs why the board of the file cannot be played and takes it off the screen; false, for
    /// setup() to return.
    bool refuseBoard(engine::Node* root, const std::string& file, const std::vector<std::string>& problems);
    /// A box body as both games make them: material density 10, restitution 1.2, friction 5,
    /// dynamic, mass 50, no rotation, velocity limit 300, and the bitmasks given.
    static void giveBody(engine::Node* node, const engine::Size& size, const engine::Vec2& offset, int category,
                         int collision, int contactTest);
    /// The level buttons: titles, clear marks, colours, taps.
    void setupButtons();
    /// The texts of the tutorial pages.
    void localize();
    void chooseLevel(int chosen);
    /// The level buttons shown and the hint and reset buttons hidden, or the other way round.
    void showLevelChoice(bool shown);
    /// The first result of an attempt: true for the caller to go on, false when it came second.
    bool takeResult(const char* what);
    void resetResult() { finished = false; }
    /// The action, run only while this screen exists and is on the running scene.
    std::function<void()> guarded(std::function<void()> action);
    /// A particle burst of the file at a point of "base", after 0.1 s; removed after 2 s.
    void showBurst(const std::string& file, const engine::Vec2& at, float scale, const char* sound);
    /// The clear picture's sequence: wait 2 s, fade in over 2 s, wait 4 s, then close().
    void runClearPicture();
    void setClearedMark();
    /// The child "label" of the node shows the sentence in the language's font.
    static void setLabel(engine::Node* owner, int sentence);

    Kind kind;
    int level = 1;
    int tutorialPage = 0;
    bool coloredButtons = false;  // the story is cleared: every level is open, in its colour
    bool boardLoaded = false;
    bool finished = false;
    engine::Vector<engine::Widget*> tutorialPages;
    engine::Widget* title = nullptr;
    engine::Widget* clear = nullptr;
    engine::Widget* black = nullptr;
    engine::Widget* frame = nullptr;
    engine::Widget* hint = nullptr;
    engine::Widget* reset = nullptr;
    engine::Widget* buttonLayer = nullptr;
    engine::Widget* base = nullptr;

private:
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
};
