// Checks shared by the tests of the projection package.
#ifndef ProjLib_TestTools_HeaderFile
#define ProjLib_TestTools_HeaderFile

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Standard_Failure.hxx>
#include <gp_Lin2d.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace ProjLib_TestTools
{

// theCall raises E with the text theText.
template <class E>
void expectText(const std::function<void()>& theCall, const char* theText)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception, expected " << theText;
  }
  catch (const E& anExc)
  {
    EXPECT_STREQ(anExc.GetMessageString(), theText);
  }
}

// The surface at the point of the 2D line at t is the curve's point at t,
// for t over [theT0, theT1]: the 2D line is the image of the curve with the
// curve's own parameter.
template <class Surface, class Curve>
void expectImage(const Surface& theS, const gp_Lin2d& theL, const Curve& theC, const double theT0 = 0.0,
                 const double theT1 = 2.0 * M_PI, const double theTol = 1e-12)
{
  for (int i = 0; i <= 16; ++i)
  {
    const double   t  = theT0 + (theT1 - theT0) * i / 16.0;
    const gp_Pnt2d aP = ElCLib::Value(t, theL);
    EXPECT_LT(ElSLib::Value(aP.X(), aP.Y(), theS).Distance(ElCLib::Value(t, theC)), theTol) << "t = " << t;
  }
}

} // namespace ProjLib_TestTools

#endif
