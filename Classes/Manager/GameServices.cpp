#include "Manager/GameServices.h"

#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Manager/AdManager.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Manager/TimeManager.h"
#include "Shell/NativeLauncher.h"

void resetGameServices() {
    // Services that read tables and settings go before the stores they read from.
    GameManager::resetInstance();
    SceneManager::resetInstance();
    SoundManager::resetInstance();
    SentenceManager::resetInstance();
    ProgressManager::resetInstance();
    ItemManager::resetInstance();
    Animator::resetInstance();
    AdManager::resetInstance();
    MemoManager::resetInstance();
    TextureManager::resetInstance();
    TimeManager::resetInstance();
    CsvManager::resetInstance();
    DataManager::resetInstance();
    NativeLauncher::setHost(nullptr);
    // The class-wide values of the views, which a new process starts with.
    ProgressManager::resetClassWideValues(ProgressManager::Reset::NEW_PROCESS);
}
