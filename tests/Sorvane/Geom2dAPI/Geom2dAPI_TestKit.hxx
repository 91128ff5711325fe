// Helpers shared by the tests of the 2D front.
#ifndef Geom2dAPI_TestKit_HeaderFile
#define Geom2dAPI_TestKit_HeaderFile

#include <string>

// The message of the exception E that theF raises, "<null>" for none, and
// "<no exception>" when theF returns.
template <class E, class F>
std::string messageOf(F theF)
{
  try
  {
    theF();
  }
  catch (const E& anE)
  {
    return anE.GetMessageString() ? anE.GetMessageString() : "<null>";
  }
  return "<no exception>";
}

#endif
