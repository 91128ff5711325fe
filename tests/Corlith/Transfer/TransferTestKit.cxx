// The framework tests' small norm, shared with the transfer tests.
#include "../Interface/InterfaceTestKit.cxx"
