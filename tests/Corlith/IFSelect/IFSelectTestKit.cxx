// The framework tests' small norm, shared with the work-session tests.
#include "../Interface/InterfaceTestKit.cxx"
