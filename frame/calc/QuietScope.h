#pragma once
// Holds a window's change handlers still while the window itself writes
// what they watch: the counter is raised for the scope's life, and the
// handlers do nothing while it is above 0.
namespace vrx::frame {

class QuietScope {
public:
    explicit QuietScope(int& counter) : c_(counter) { ++c_; }
    ~QuietScope() { --c_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    int& c_;
};

}  // namespace vrx::frame
