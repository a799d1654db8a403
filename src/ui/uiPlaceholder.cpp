// Replaced by the window toolkit.
namespace quovix::ui { int toolkitPlaceholder() { return 0; } }
