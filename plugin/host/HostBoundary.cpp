#include "host/HostBoundary.h"

#include <new>

A_Err CurrentExceptionCode() noexcept {
    try {
        throw;
    } catch (int code) {
        // The suite handler throws nothing but its missing-suite signal as an int.
        if (code == PF_Err_BAD_CALLBACK_PARAM) {
            return PF_Err_BAD_CALLBACK_PARAM;
        }
        return A_Err_GENERIC;
    } catch (const std::bad_alloc&) {
        return A_Err_ALLOC;
    } catch (...) {
        return A_Err_GENERIC;
    }
}
