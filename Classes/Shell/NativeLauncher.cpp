/*
 * Passes the game's platform requests to the one host kept in hostSlot(). Until setHost() supplies
 * one, void calls do nothing, bool questions answer false and the frame height is 0, so callers
 * need no check of their own. A few methods decide something first: vibration() asks the player's
 * setting, openTweetDialog() picks the language and showIntersAd() draws a chance.
 */
#include "Shell/NativeLauncher.h"

#include "Common/DataManager.h"
#include "engine/Device.h"

const std::string NativeLauncher::TWEET_MESSAGE =
    "iOS\nhttps://apps.apple.com/app/id0000000000\nAndroid\n"
    "https://play.google.com/store/apps/details?id=com.example.viradivizi\n\n"
    "「脱出ゲーム ヴィラディヴィジ」\n\nおとぎ話の家から脱出しよう！\n\n#ViradiVizi";
const std::string NativeLauncher::EN_TWEET_MESSAGE =
    "iOS\nhttps://apps.apple.com/app/id0000000000\nAndroid\n"
    "https://play.google.com/store/apps/details?id=com.example.viradivizi\n\n"
    "Can you escape from the fairy-tale house?";
const std::string NativeLauncher::Url::ABOUT_AS =
    "https://play.google.com/store/apps/developer?id=Example+Studio";
const std::string NativeLauncher::Url::MIRELLIN =
    "https://play.google.com/store/apps/details?id=com.example.viradivizi";
const std::string NativeLauncher::Url::TWITTER = "https://twitter.com/example_studio";

namespace {
// Pads the number to two digits: 7 ends in "title07" and 12 in "title12".
std::string storePage(int title) {
    std::string n = std::to_string(title);
    return "https://play.google.com/store/apps/details?id=com.example.title" + std::string(n.size() < 2 ? "0" : "") + n;
}
}  // namespace

// The lambda runs once, during static initialisation. Entry 0 copies MIRELLIN, so that constant
// must stay defined above; entries 1 to 31 come from storePage().
const std::array<std::string, 32> NativeLauncher::Url::CATALOGUE = [] {
    std::array<std::string, 32> links;
    links[0] = MIRELLIN;
    for (int i = 1; i < 32; ++i) links[i] = storePage(i);
    return links;
}();

namespace {
// A static inside a function is created at the first call, so the slot is ready even if it is used
// while other static objects are still being built.
std::unique_ptr<platform::Host>& hostSlot() {
    static std::unique_ptr<platform::Host> host;
    return host;
}
}  // namespace

// Takes ownership and destroys the previous host. A pointer from getHost() is only borrowed and
// must not be kept across this call; passing null returns to the state without a host.
void NativeLauncher::setHost(std::unique_ptr<platform::Host> host) { hostSlot() = std::move(host); }
platform::Host* NativeLauncher::getHost() { return hostSlot().get(); }

void NativeLauncher::jumpUrl(const std::string& url) {
    if (auto* h = getHost()) h->jumpUrl(url);
}
// The host gets a fixed delay of 8 and id 1, whatever numbers the caller gives. The id has to
// match the one that cancel() deletes, or the reminder could not be withdrawn.
void NativeLauncher::push(int, const std::string& text, int) {
    if (auto* h = getHost()) h->push(text, 8, 1);
}
void NativeLauncher::cancel() {
    if (auto* h = getHost()) h->deletePush(1);
}
void NativeLauncher::showFooterBanner() {
    if (auto* h = getHost()) h->hideFooterBanner();
}
void NativeLauncher::hideFooterBanner() {
    if (auto* h = getHost()) h->hideFooterBanner();
}
void NativeLauncher::showHeaderBanner() {
    if (auto* h = getHost()) h->hideHeaderBanner();
}
void NativeLauncher::hideHeaderBanner() {
    if (auto* h = getHost()) h->hideHeaderBanner();
}
void NativeLauncher::showRewardedVideoAd() {
    if (auto* h = getHost()) h->showRewardedVideoAd();
}
bool NativeLauncher::isLoadedRewardedVideoAd() {
    auto* h = getHost();
    return h && h->isLoadedRewardedVideoAd();
}
bool NativeLauncher::isFinishRewardedVideoAd() {
    auto* h = getHost();
    return h && h->isFinishRewardedVideoAd();
}
void NativeLauncher::setRewardedVideoAdFlg(bool finished) {
    if (auto* h = getHost()) h->setRewardedVideoAdFlg(finished);
}
bool NativeLauncher::isTablet() {
    auto* h = getHost();
    return h && h->isTablet();
}
// The 0 without a host lets callers use the result directly as an offset, which then moves
// nothing.
float NativeLauncher::getFrameOutHeight() {
    auto* h = getHost();
    return h ? h->getFrameOutHeight() : 0.0f;
}
void NativeLauncher::vibration() {
    auto* h = getHost();
    // The host is tested first, so the player's setting is read only when there is something to
    // vibrate.
    if (h && DataManager::getInstance()->isVib()) h->vibration(VIBRATION_SECONDS);
}
void NativeLauncher::createView(float seconds) {
    if (auto* h = getHost()) h->createView(seconds);
}
void NativeLauncher::showReviewAlart() {
    if (auto* h = getHost()) h->showReviewAlart();
}
void NativeLauncher::openTweetDialog() {
    auto* h = getHost();
    if (!h) return;
    bool japanese = engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE;
    h->openTweetDialog(japanese ? TWEET_MESSAGE : EN_TWEET_MESSAGE);
}
void NativeLauncher::setupMovie() {
    if (auto* h = getHost()) h->setupMovie();
}
void NativeLauncher::showMovie() {
    if (auto* h = getHost()) h->showMovie();
}
bool NativeLauncher::canShow() {
    auto* h = getHost();
    return h && h->canShow();
}
void NativeLauncher::otherApp() {
    if (auto* h = getHost()) h->otherApp();
}
void NativeLauncher::createBanner() {
    if (auto* h = getHost()) h->createBanner();
}
void NativeLauncher::setMultipleTouchEnabled(bool enabled) {
    if (auto* h = getHost()) h->setMultipleTouchEnabled(enabled);
}
void NativeLauncher::showPanelView(int index) {
    if (auto* h = getHost()) h->showPanelView(index);
}
void NativeLauncher::hidePanelView(int index) {
    if (auto* h = getHost()) h->hidePanelView(index);
}
void NativeLauncher::showIntersAd(int percentage) {
    // The draw comes first, as on every platform, so the random sequence does not depend on the host.
    uint32_t roll = engine::Random::arc4random() % 100;
    // The roll is 0 to 99, so a percentage of 30 lets rolls 0 to 29 through, 0 lets none through
    // and 100 or more lets all through. The cast keeps the comparison signed, so a negative
    // percentage also shows nothing.
    if (static_cast<int>(roll) >= percentage) return;
    if (auto* h = getHost()) h->showIntersAd();
}
bool NativeLauncher::usePersonalizedAds() {
    auto* h = getHost();
    return h && h->usePersonalizedAds();
}
