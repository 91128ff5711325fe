// Builders and checks shared by the tests of the quadric/quadric solvers.
#ifndef IntPatch_ImpImpIntersection_Fixtures_HeaderFile
#define IntPatch_ImpImpIntersection_Fixtures_HeaderFile

#include <ElCLib.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <IntSurf_Quadric.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace IntPatch_ImpImpFixtures
{
// The output state of one solver call.
struct Result
{
  IntPatch_SequenceOfLine  lines;
  IntPatch_SequenceOfPoint points;
  Standard_Boolean         empty     = Standard_True;
  Standard_Boolean         same      = Standard_False;
  Standard_Boolean         multpoint = Standard_False;
};

inline gp_Ax3 frame(const gp_Pnt& theP, const gp_Dir& theZ)
{
  return gp_Ax3(theP, theZ);
}

inline Handle(IntPatch_GLine) gline(const Result& theR, const int theI)
{
  return Handle(IntPatch_GLine)::DownCast(theR.lines.Value(theI));
}

// The point at parameter theU of a conic line.
inline gp_Pnt conicPoint(const Handle(IntPatch_GLine)& theL, const double theU)
{
  switch (theL->Kind())
  {
    case IntPatch_KindLine:
      return ElCLib::Value(theU, theL->AsLine());
    case IntPatch_KindCircle:
      return ElCLib::Value(theU, theL->AsCircle());
    case IntPatch_KindEllipse:
      return ElCLib::Value(theU, theL->AsEllipse());
    case IntPatch_KindParabola:
      return ElCLib::Value(theU, theL->AsParabola());
    default:
      return ElCLib::Value(theU, theL->AsHyperbola());
  }
}

// Every line lies on both quadrics: conics sampled on [-2, 2] (or a whole
// turn), analytic curves over their domain.
inline void expectOnBoth(const Result& theR, const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                         const double theTol = 1e-9)
{
  for (int i = 1; i <= theR.lines.Length(); ++i)
  {
    const Handle(IntPatch_Line)& aLine = theR.lines.Value(i);
    for (int k = 0; k <= 16; ++k)
    {
      gp_Pnt aP;
      if (aLine->Kind() == IntPatch_KindAnalytic)
      {
        Handle(IntPatch_ALine) anA = Handle(IntPatch_ALine)::DownCast(aLine);
        Standard_Boolean       anIn;
        const double           u1 = anA->StartParameter(anIn), u2 = anA->EndParameter(anIn);
        aP                        = anA->PointAtParameter(u1 + (u2 - u1) * k / 16.0);
      }
      else
      {
        const bool isClosed = aLine->Kind() == IntPatch_KindCircle || aLine->Kind() == IntPatch_KindEllipse;
        aP = conicPoint(Handle(IntPatch_GLine)::DownCast(aLine), isClosed ? 2 * M_PI * k / 16.0 : -2.0 + k / 4.0);
      }
      EXPECT_NEAR(theQ1.Distance(aP), 0.0, theTol) << "line " << i << " sample " << k;
      EXPECT_NEAR(theQ2.Distance(aP), 0.0, theTol) << "line " << i << " sample " << k;
    }
  }
  for (int i = 1; i <= theR.points.Length(); ++i)
  {
    EXPECT_NEAR(theQ1.Distance(theR.points.Value(i).Point3d()), 0.0, theTol);
    EXPECT_NEAR(theQ2.Distance(theR.points.Value(i).Point3d()), 0.0, theTol);
  }
}

// T . (N2 x N1) from normals worked out by the test.
inline double crossing(const gp_Vec& theT, const gp_Vec& theN1, const gp_Vec& theN2)
{
  return theT.Dot(theN2.Normalized().Crossed(theN1.Normalized()));
}
} // namespace IntPatch_ImpImpFixtures

#endif
