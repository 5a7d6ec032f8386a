#include "Common/Qt/ThreadWorker.h"

cThreadWorker::cThreadWorker() : QObject(nullptr) {}

void cThreadWorker::InitOnThread() {}
