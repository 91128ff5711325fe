/*
 * Defines the interface's virtual destructor out of line.
 */
#include <AppBlend_Approx.hxx>

AppBlend_Approx::~AppBlend_Approx() {}
