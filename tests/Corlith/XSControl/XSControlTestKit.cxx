// The framework tests' small norm, shared with the controller tests.
#include "../Interface/InterfaceTestKit.cxx"
