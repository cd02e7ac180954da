#pragma once
// Opens the memo overlay on the current screen, only while memos are allowed. Screens and
// overlays that must not be covered by the memo switch `enabled` off while they are open.
#include "Screen/BaseLayer.h"

class MemoLayer;

class MemoManager : public BaseLayer {
public:
    static MemoManager* getInstance();
    static void resetInstance();

    /// Shows the screen's memo overlay ("MemoLayer"), making one at z 200 when there is none;
    /// nothing while not enabled.
    void show();
    void close() {}

    bool enabled = false;

private:
    MemoManager() = default;
    MemoLayer* memoLayer = nullptr;  // owned by the screen
};
