/*
 * Guards OnInit against repeated and nested runs; after Release, the next Init runs it again.
 */
#include "common/manager_base.h"

namespace Tavrel::Common {

void ManagerCore::Init() {
    if (_isInited || _isIniting) {
        return;
    }
    _isIniting = true;
    _isInited = OnInit();
    _isIniting = false;
}

void ManagerCore::Release() {
    OnRelease();
    _isInited = false;
}

} // namespace Tavrel::Common
