#pragma once
// The in-game app store: a view of the kind on the game scene's stack, with a list of today's two
// apps (the two arcade mini-games) and a ranking of thirteen other games whose rows offer to lead
// out to the platform's store. The second mini-game first has to be got with the password screen
// (StoreInput), which completes condition 2098; the store then counts it as installed, as it does
// with condition 2008.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine

class PineappleStore : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the store looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    static const std::string GET;
    static const std::string OPEN;
    static const std::vector<std::string> GAME_NAMES_EN;
    static const std::vector<std::string> APP_NAMES_EN;
    static const std::string GO_STORE_EN;
    // The message line's texts: those of the password screen.
    static const std::string& START_INSTALL_JP;
    static const std::string& START_INSTALL_EN;
    static const std::string& ERROR_MESSAGE_JP;
    static const std::string& ERROR_MESSAGE_EN;
    static const std::string& DEFALUT_MESSAGE_JP;
    static const std::string& DEFALUT_MESSAGE_EN;
    /// Button colours of an app that opens and of one still to get.
    static const engine::Color3B OPEN_COLOR;
    static const engine::Color3B GET_COLOR;

    static PineappleStore* create();
    bool init(const engine::Rect& rect) override;
    std::string getTypeName() const override { return "PineappleStore"; }

    /// Names and taps of today's apps; the list's scroll bar is 5 points wide.
    void setupTodaysApp();
    /// Names and taps of the ranking; the list's scroll bar is 5 points wide.
    void setupRankingApp();
    /// The password screen, added over the store's panel.
    void showAlart();
    /// Asks whether to go to the store at the link; yes opens it.
    void showAlart(const std::string& link);
    /// The question panel fades out over 0.5 s and is hidden.
    void closeAlart(engine::Widget* panel);
    engine::Text* getAlartLabel() const { return alartLabel; }
    void setAlartMessage(const std::string& text);
    /// A touch block for 10 s, the install message in red, and the store closes 3 s later.
    void showInstallMessage();
    /// The store's wrong-entry display (see MessageLine::showStoreError).
    void showErrorMessage();
    /// Goes back from the store at once.
    void close();
    using ObjectLayer::close;
    /// Today's buttons read "OPEN" or "GET" as the game state stands.
    void loadLayer() override;

    /// Whether the second mini-game has been got (the password is in, or condition 2008).
    static bool isSecondGameInstalled();
    engine::ListView* getTodaysList() const { return todaysList; }
    engine::ListView* getRankingList() const { return rankingList; }
    engine::Widget* getQuestion() const { return question; }
    const std::vector<std::string>& getStoreLinks() const { return storeLinks; }

private:
    engine::Widget* front = nullptr;
    engine::ListView* todaysList = nullptr;
    engine::ListView* rankingList = nullptr;
    engine::Widget* question = nullptr;
    engine::Text* alartLabel = nullptr;
    std::vector<std::string> storeLinks;
};
