#include "openclmanager.h"

OpenCLManager* OpenCLManager::m_pInstance = nullptr;

OpenCLManager* OpenCLManager::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int OpenCLManager::init(unsigned mode)
{
    // No device is set up in this build yet: the mode stays unusable, and the
    // caller keeps every kernel on the CPU.
    (void)mode;
    return -1;
}
