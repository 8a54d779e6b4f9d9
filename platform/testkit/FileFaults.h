#pragma once
// Tests of what happens when files cannot be written: while a
// FileSizeLimit lives, no file of the process can grow beyond the limit, so
// writing past it fails as on a full disk (even for the superuser, whom
// permissions do not stop). The signal the kernel sends for it is ignored
// meanwhile, so the write fails instead of ending the process.
#include <csignal>
#include <sys/resource.h>

namespace vrx::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit l = saved_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

}  // namespace vrx::testing
