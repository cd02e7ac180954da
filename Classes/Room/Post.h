#pragma once
// The post box by the road, with two code locks: the first (PostInput) in the first run; once the
// story is cleared a box opened with the first lock is locked again and the second (PostInput2)
// asks for three digits. Inside lie the spray, and in the second run the basket.
#include <string>
#include <vector>
#include "Room/LockedBox.h"
#include "Screen/ObjectLayer.h"

class Post : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Post* create();
    bool init() override;
    std::string getTypeName() const override { return "Post"; }
    /// A lock just solved opens the box 1 s later; the man shows once the spanner is used.
    void loadLayer() override;
    /// The box stands open with what is still inside.
    void open();

private:
    LockedBox box;
};
