#include "QZTEditor/RemoteConnection/QmlAssignmentsUtility.h"

void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    mDelayingCreateAssignments = false;
}
