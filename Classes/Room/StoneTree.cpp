#include "Room/StoneTree.h"

int StoneTree::breakCount = 0;
