#pragma once
// The tutorial's sentences. The step reached is counted class-wide.
class TutorialSentence {
public:
    /// 0 when the tutorial starts, one more at each of its steps.
    static int count;
};
