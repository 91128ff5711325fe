/*
 * Chooses a closed-form or geometric solver from the types of the curves, then keeps its results.
 * The inherited copy takes the common part, and copyAll adds where each centre lies on the centre
 * curve. The order in copyAll is fixed: the count must be known before the centre arrays are
 * sized, and they must be sized before centres fills them. Results repeats only the copying, for a
 * solver the caller supplies, and resizes nothing here.
 */
#include <Geom2dGcc_Circ2dTanOnRad.hxx>

#include <GccAna_Circ2dTanOnRad.hxx>
#include <GccAna_Guard.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2dTanOnRadGeo.hxx>
#include <Geom2dGcc_QCurve.hxx>

#include <algorithm>

template <class Solver>
void Geom2dGcc_Circ2dTanOnRad::copyAll(const Solver& theSol)
{
  copy(theSol);
  // At least one element keeps the bounds 1..n valid when no solution was found. CenterOn3 checks
  // against NbrSol, so the spare element is never handed out.
  const Standard_Integer n = std::max(NbrSol, 1);
  pntcen3                  = NCollection_Array1<gp_Pnt2d>(1, n);
  parcen3                  = NCollection_Array1<Standard_Real>(1, n);
  parcen3.Init(0.0);
  if (WellDone)
    centres(theSol);
}

template <class Solver>
void Geom2dGcc_Circ2dTanOnRad::centres(const Solver& theSol)
{
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
    theSol.CenterOn3(i, parcen3(i), pntcen3(i));
}

Geom2dGcc_Circ2dTanOnRad::Geom2dGcc_Circ2dTanOnRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                                   const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                                   const Standard_Real Tolerance)
{
  GccAna_Guard::Radius(Radius);
  if (!Geom2dGcc::IsFinite(Qualified1, OnCurv, Radius, Tolerance))
    return;
  const Geom2dAdaptor_Curve C1 = Qualified1.Qualified();
  const GccEnt_Position     Q  = Qualified1.Qualifier();
  const GeomAbs_CurveType   t1 = C1.GetType(), tOn = OnCurv.GetType();
  // A line or circle is read from the adaptor itself.
  if (t1 == GeomAbs_Circle || t1 == GeomAbs_Line)
  {
    // Generic so that one body serves a qualified circle and a qualified line: the type of theQ
    // selects the solver's overload at compile time, while the type of the centre curve is tested
    // at run time.
    const auto solve = [&](const auto& theQ) {
      if (tOn == GeomAbs_Circle)
        copyAll(GccAna_Circ2dTanOnRad(theQ, OnCurv.Circle(), Radius, Tolerance));
      else if (tOn == GeomAbs_Line)
        copyAll(GccAna_Circ2dTanOnRad(theQ, OnCurv.Line(), Radius, Tolerance));
      else
        copyAll(Geom2dGcc_Circ2dTanOnRadGeo(theQ, OnCurv, Radius, Tolerance));
    };
    if (t1 == GeomAbs_Circle)
      solve(GccEnt_QualifiedCirc(C1.Circle(), Q));
    else
      solve(GccEnt_QualifiedLin(C1.Line(), Q));
    return;
  }
  copyAll(Geom2dGcc_Circ2dTanOnRadGeo(Geom2dGcc_QCurve(C1, Q), OnCurv, Radius, Tolerance));
}

Geom2dGcc_Circ2dTanOnRad::Geom2dGcc_Circ2dTanOnRad(const Handle(Geom2d_Point) & Point1,
                                                   const Geom2dAdaptor_Curve& OnCurv, const Standard_Real Radius,
                                                   const Standard_Real Tolerance)
{
  GccAna_Guard::Radius(Radius);
  if (!Geom2dGcc::IsFinite(Point1, OnCurv, Radius, Tolerance))
    return;
  const gp_Pnt2d P = Point1->Pnt2d();
  switch (OnCurv.GetType())
  {
    case GeomAbs_Circle:
      copyAll(GccAna_Circ2dTanOnRad(P, OnCurv.Circle(), Radius, Tolerance));
      break;
    case GeomAbs_Line:
      copyAll(GccAna_Circ2dTanOnRad(P, OnCurv.Line(), Radius, Tolerance));
      break;
    default:
      copyAll(Geom2dGcc_Circ2dTanOnRadGeo(P, OnCurv, Radius, Tolerance));
  }
}

// The centre loop runs to this object's NbrSol, not to the count in Circ, so Circ must hold at
// least that many solutions.
void Geom2dGcc_Circ2dTanOnRad::Results(const GccAna_Circ2dTanOnRad& Circ)
{
  results(Circ);
  centres(Circ);
}

void Geom2dGcc_Circ2dTanOnRad::Results(const Geom2dGcc_Circ2dTanOnRadGeo& Circ)
{
  results(Circ);
  centres(Circ);
}

void Geom2dGcc_Circ2dTanOnRad::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  // The done test also covers a constructor that returned early: the centre arrays were then never
  // sized, and the raise comes before they are read.
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParArg = parcen3(Index);
  PntSol = pntcen3(Index);
}
