/*
 * Spreads a given number of parameters at nearly equal arc length along a curve. All constructors
 * and Initialize overloads lead to perform, which either copies the result of
 * GCPnts_UniformAbscissa or, for Bezier and B-spline curves, interpolates in a table of cumulated
 * chord lengths. The result is kept in a fresh array, so the curve is not needed afterwards.
 */
#include <GCPnts_QuasiUniformAbscissa.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <CPnts_CurveTool.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>

#include <cmath>

GCPnts_QuasiUniformAbscissa::GCPnts_QuasiUniformAbscissa() : myDone(Standard_False), myNbPoints(0) {}

GCPnts_QuasiUniformAbscissa::GCPnts_QuasiUniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints)
    : GCPnts_QuasiUniformAbscissa()
{
  Initialize(C, NbPoints);
}

GCPnts_QuasiUniformAbscissa::GCPnts_QuasiUniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                                         const Standard_Real U1, const Standard_Real U2)
    : GCPnts_QuasiUniformAbscissa()
{
  Initialize(C, NbPoints, U1, U2);
}

GCPnts_QuasiUniformAbscissa::GCPnts_QuasiUniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints)
    : GCPnts_QuasiUniformAbscissa()
{
  Initialize(C, NbPoints);
}

GCPnts_QuasiUniformAbscissa::GCPnts_QuasiUniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                                         const Standard_Real U1, const Standard_Real U2)
    : GCPnts_QuasiUniformAbscissa()
{
  Initialize(C, NbPoints, U1, U2);
}

void GCPnts_QuasiUniformAbscissa::Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints)
{
  perform(C, NbPoints, C.FirstParameter(), C.LastParameter());
}

void GCPnts_QuasiUniformAbscissa::Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                             const Standard_Real U1, const Standard_Real U2)
{
  perform(C, NbPoints, U1, U2);
}

void GCPnts_QuasiUniformAbscissa::Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints)
{
  perform(C, NbPoints, C.FirstParameter(), C.LastParameter());
}

void GCPnts_QuasiUniformAbscissa::Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                             const Standard_Real U1, const Standard_Real U2)
{
  perform(C, NbPoints, U1, U2);
}

template <class TheCurve>
void GCPnts_QuasiUniformAbscissa::perform(TheCurve& C, const Standard_Integer NbPoints, const Standard_Real U1,
                                          const Standard_Real U2)
{
  const GeomAbs_CurveType aType = C.GetType();
  if (aType != GeomAbs_BezierCurve && aType != GeomAbs_BSplineCurve)
  {
    // The exact distribution; its errors come through unchanged.
    const GCPnts_UniformAbscissa anExact(C, NbPoints, U1, U2, -1.0);
    // Copied before NbPoints() is called: if that call raises, this object already reads as not
    // done.
    myDone                         = anExact.IsDone();
    const Standard_Integer aNb     = anExact.NbPoints();
    myNbPoints                     = aNb;
    Handle(TColStd_HArray1OfReal) aP = new TColStd_HArray1OfReal(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aP->SetValue(i, anExact.Parameter(i));
    myParams = aP;
    return;
  }

  // Raised before any member changes, so an earlier result stays readable. It also keeps the
  // divisors NbPoints - 1 and M - 1 above zero.
  if (NbPoints <= 1)
    Standard_ConstructionError::Raise("");
  myNbPoints = NbPoints;

  // The polygon of 2 NbPoints samples: cumulated chord length and parameter.
  const Standard_Integer M  = 2 * NbPoints;
  const Standard_Real    dU = (U2 - U1) / (M - 1);
  TColgp_Array1OfPnt2d   T(1, M);
  // Starting at the point of U1 makes the first chord zero, so the table begins with length 0 at
  // parameter U1.
  gp_Pnt                 aPrev = CPnts_CurveTool::Value(C, U1);
  Standard_Real          L     = 0.0;
  for (Standard_Integer k = 0; k < M; ++k)
  {
    const Standard_Real u = U1 + k * dU;
    const gp_Pnt        Q = CPnts_CurveTool::Value(C, u);
    L += Q.Distance(aPrev);
    // The 2D point is used as a pair: X holds the length so far, Y the parameter.
    T(k + 1).SetCoord(L, u);
    aPrev = Q;
  }

  Handle(TColStd_HArray1OfReal) aP  = new TColStd_HArray1OfReal(1, NbPoints);
  TColStd_Array1OfReal&         aPs = aP->ChangeArray1();
  // The ends are stored as given, here and after the loops; the loops fill only indices 2 to
  // NbPoints - 1 and do nothing for two points.
  aPs(1)                            = U1;
  if (std::fabs(L) < gp::Resolution())
  {
    // No length to share: uniform in parameter.
    for (Standard_Integer i = 2; i < NbPoints; ++i)
      aPs(i) = U1 + (i - 1) * (U2 - U1) / (NbPoints - 1);
  }
  else
  {
    const Standard_Real d = L / (NbPoints - 1);
    Standard_Real       s = d;
    Standard_Integer    j = 1;
    for (Standard_Integer i = 2; i < NbPoints; ++i)
    {
      // The targets increase, so j never moves back and the table is swept once. The first target
      // is above the length 0 of T(1), which takes j to at least 2 and makes T(j - 1) valid.
      while (j < M && T(j).X() < s)
        ++j;
      const Standard_Real aL0 = T(j - 1).X(), aL1 = T(j).X();
      // With a target of 5 between samples at lengths 4 and 6 and parameters 0.4 and 0.5, the
      // fraction is 0.5 and the parameter 0.45. Coincident samples take the fraction 0 instead of
      // dividing by zero.
      const Standard_Real anAlpha = aL1 > aL0 ? (s - aL0) / (aL1 - aL0) : 0.0;
      aPs(i)                      = T(j - 1).Y() + anAlpha * (T(j).Y() - T(j - 1).Y());
      // Recomputed from i rather than summed, so rounding does not build up over many points.
      s                           = i * d;
    }
  }
  aPs(NbPoints) = U2;
  myParams      = aP;
  // Set last, once the array is complete and in place.
  myDone        = Standard_True;
}

// Indices run from 1 to NbPoints(). The check comes first because myParams is null until a
// computation has succeeded.
Standard_Real GCPnts_QuasiUniformAbscissa::Parameter(const Standard_Integer Index) const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_QuasiUniformAbscissa::Parameter()");
  return myParams->Value(Index);
}
