// Checks and curves shared by the tests of the approximation package.
#ifndef Approx_TestTools_HeaderFile
#define Approx_TestTools_HeaderFile

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Approx_TestTools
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

// The parabola (u^2, u, 0): its length from 0 is
// s(u) = u sqrt(1 + 4u^2) / 2 + asinh(2u) / 4.
inline double parabolaLength(const double u)
{
  return u * std::sqrt(1.0 + 4.0 * u * u) / 2.0 + std::asinh(2.0 * u) / 4.0;
}

// The parameter in [0, 2] of the point at length theLength, by bisection.
inline double parabolaU(const double theLength)
{
  double a = 0.0, b = 2.0;
  for (int i = 0; i < 200; ++i)
  {
    const double m = 0.5 * (a + b);
    (parabolaLength(m) < theLength ? a : b) = m;
  }
  return 0.5 * (a + b);
}

// The 2D Bezier (0, v0) + (a, b) (t + t^2) / 2, t in [0, 1]: a segment of
// length |(a, b)| run through at a speed growing from 1/2 to 3/2 of it.
inline Handle(Adaptor2d_HCurve2d) makeLine2d(const double a, const double b, const double theV0 = 0.0)
{
  TColgp_Array1OfPnt2d aPoles(1, 3);
  aPoles(1) = gp_Pnt2d(0.0, theV0);
  aPoles(2) = gp_Pnt2d(0.25 * a, theV0 + 0.25 * b);
  aPoles(3) = gp_Pnt2d(a, theV0 + b);
  return new Geom2dAdaptor_HCurve(new Geom2d_BezierCurve(aPoles));
}

} // namespace Approx_TestTools

#endif
