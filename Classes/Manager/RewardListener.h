#pragma once
// What the advertising SDK tells a listener about a rewarded video. Each callback receives the
// SDK's app id; nothing in the game registers a listener with an SDK.
class RewardListener {
public:
    virtual ~RewardListener() = default;
    virtual void prepareSuccess(const char* appId) = 0;
    virtual void prepareFailure(const char* appId, int errorCode) = 0;
    virtual void startPlaying(const char* appId, const char* network) = 0;
    virtual void finishedPlaying(const char* appId) = 0;
    virtual void failedPlaying(const char* appId) = 0;
    virtual void adClose(const char* appId) = 0;
};
