#pragma once
// The girl's shopping list, as the laundry line, the girl and the list itself show it: three
// wares (bread 1026, apple 1027, wine 1028), each a text line "1" to "3" with its stroke "bar".
// Ware i (0 to 2) is in the basket once its item is used, and struck once its condition (2021 to
// 2023) is complete; the errand is done (the girl leaves) with condition 2019.
#include <vector>
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Screen/ObjectLayer.h"

namespace engine { class Text; }

class ShoppingList {
public:
    static constexpr int WARES = 3;

    static ItemManager::ItemType ware(int i) {
        constexpr ItemManager::ItemType wares[WARES] = {ItemId::BREAD, ItemId::APPLE, ItemId::WINE};
        return wares[i];
    }
    /// The sentence that names ware i.
    static int sentence(int i) { return 66 + i; }
    static ProgressManager::ConditionType struck(int i) {
        constexpr ProgressManager::ConditionType struck[WARES] = {
            ConditionId::FIRST_WARE_STRUCK, ConditionId::SECOND_WARE_STRUCK, ConditionId::THIRD_WARE_STRUCK};
        return struck[i];
    }
    static bool isInBasket(int i);
    static bool isStruck(int i);
    /// Every ware is in the basket.
    static bool isComplete();

    struct Line {
        engine::Text* text;
        engine::Widget* bar;
    };
    /// The three lines under the node, looked up through the view's checked lookups.
    static std::vector<Line> lookUp(ObjectLayer* view, engine::Node* under);
    /// Writes ware i's name in the current language's font on the line; answers the text's width.
    static float fill(const Line& line, int i);
    /// The list as the girl holds it (the laundry line and the girl close up): each line filled,
    /// its bar as wide as the text and shown while the ware is in the basket.
    static void showHeld(const std::vector<Line>& lines);
};
