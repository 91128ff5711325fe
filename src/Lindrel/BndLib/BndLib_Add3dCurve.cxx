/*
 * Bounds a 3D curve seen through an adaptor. After the input check the curve's type picks the
 * route: lines and conics are handed to BndLib, while the rest are sampled into a local box, which
 * is widened by the chord deviation and merged into the caller's. B-splines are sampled one knot
 * span at a time, so no chord crosses a knot.
 */
#include <BndLib_Add3dCurve.hxx>

#include <Adaptor3d_Curve.hxx>
#include <BndLib.hxx>
#include <BndLib_FiniteData.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

namespace
{
constexpr Standard_Real    SampleGapFactor = 1.5;
constexpr Standard_Integer NbSamplePairs   = 33;

// Adds C at 2 N + 1 points of [theFirst, theLast] to theL; returns the
// largest distance between a middle sample and the midpoint of its pair.
Standard_Real addChordSamples(Bnd_Box& theL, const Adaptor3d_Curve& theC, const Standard_Real theFirst,
                              const Standard_Real theLast, const Standard_Integer theN)
{
  gp_Pnt aP1;
  theC.D0(theFirst, aP1);
  theL.Add(aP1);
  Standard_Real aDev = 0.0;
  // A range no longer than Precision::PConfusion() adds just its two ends, with deviation 0.
  // Otherwise [0, 1] with theN = 2 puts the middles at 0.25 and 0.75 and the pair ends at 0.5 and
  // 1.
  if (Abs(theLast - theFirst) > Precision::PConfusion() && theN > 0)
  {
    const Standard_Real aStep = (theLast - theFirst) / (2 * theN);
    gp_Pnt              aP2, aP3;
    for (Standard_Integer i = 1; i <= theN; ++i)
    {
      theC.D0(theFirst + (2 * i - 1) * aStep, aP2);
      theC.D0(i == theN ? theLast : theFirst + 2 * i * aStep, aP3);
      theL.Add(aP2);
      theL.Add(aP3);
      const Standard_Real d = aP2.Distance(gp_Pnt(0.5 * (aP1.XYZ() + aP3.XYZ())));
      if (d > aDev)
        aDev = d;
      aP1 = aP3;
    }
  }
  else
  {
    gp_Pnt aP;
    theC.D0(theLast, aP);
    theL.Add(aP);
  }
  return aDev;
}

// Makes the allowance part of theB's extent, then enlarges theB by theTol.
void transfer(Bnd_Box& theL, const Standard_Real theDev, const Standard_Real theTol, Bnd_Box& theB)
{
  // Enlarge keeps the larger of the old and new gap, not their sum, so the deviation must go into
  // the bounds before Tol is applied. A deviation of 0.2 with Tol 0.1 moves each side by 0.4; two
  // calls to Enlarge would give 0.3.
  if (!theL.IsVoid())
  {
    theL.Enlarge(SampleGapFactor * theDev);
    Standard_Real x1, y1, z1, x2, y2, z2;
    theL.Get(x1, y1, z1, x2, y2, z2);
    theB.Update(x1, y1, z1, x2, y2, z2);
  }
  theB.Enlarge(theTol);
}
} // namespace

void BndLib_Add3dCurve::Add(const Adaptor3d_Curve& C, const Standard_Real Tol, Bnd_Box& B)
{
  Add(C, C.FirstParameter(), C.LastParameter(), Tol, B);
}

void BndLib_Add3dCurve::Add(const Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2,
                            const Standard_Real Tol, Bnd_Box& B)
{
  if (std::isnan(U1) || std::isnan(U2) || !std::isfinite(Tol) || !BndLib_FiniteData::IsFinite(C))
    Standard_ConstructionError::Raise("BndLib_Add3dCurve::Add - Non-finite data");
  switch (C.GetType())
  {
    case GeomAbs_Line: BndLib::Add(C.Line(), U1, U2, Tol, B); return;
    case GeomAbs_Circle: BndLib::Add(C.Circle(), U1, U2, Tol, B); return;
    case GeomAbs_Ellipse: BndLib::Add(C.Ellipse(), U1, U2, Tol, B); return;
    case GeomAbs_Hyperbola: BndLib::Add(C.Hyperbola(), U1, U2, Tol, B); return;
    case GeomAbs_Parabola: BndLib::Add(C.Parabola(), U1, U2, Tol, B); return;
    case GeomAbs_BezierCurve:
    {
      const Handle(Geom_BezierCurve) aBz = C.Bezier();
      GeomAdaptor_Curve              aGC(aBz);
      Bnd_Box                        aL;
      // One pair of chords per degree: a cubic is evaluated at 7 points.
      const Standard_Real            d = addChordSamples(aL, aGC, U1, U2, aBz->Degree());
      transfer(aL, d, Tol, B);
      return;
    }
    case GeomAbs_BSplineCurve:
    {
      Handle(Geom_BSplineCurve) aBs = C.BSpline();
      const Standard_Real       aPTol = Precision::Parametric(Tol);
      // Ends within the parametric tolerance of the curve's own count as the whole curve and save
      // the copy and the cut.
      if (Abs(aBs->FirstParameter() - U1) > aPTol || Abs(aBs->LastParameter() - U2) > aPTol)
      {
        Standard_Real u1 = U1, u2 = U2;
        // A periodic curve has the range shifted into its period, since parameters beyond its ends
        // are still on it; any other curve has the range clipped.
        if (aBs->IsPeriodic())
          ElCLib::AdjustPeriodic(aBs->FirstParameter(), aBs->LastParameter(), 1e-9, u1, u2);
        else
        {
          if (u1 < aBs->FirstParameter())
            u1 = aBs->FirstParameter();
          if (u2 > aBs->LastParameter())
            u2 = aBs->LastParameter();
        }
        // A cut that leaves nothing between its ends is skipped.
        if (u1 < u2)
        {
          Handle(Geom_BSplineCurve) aCopy = Handle(Geom_BSplineCurve)::DownCast(aBs->Copy());
          // Segment modifies the curve it is called on, hence the copy.
          aCopy->Segment(u1, u2);
          aBs = aCopy;
        }
      }
      GeomAdaptor_Curve aGC(aBs);
      Bnd_Box           aL;
      Standard_Real     d = 0.0;
      const Standard_Integer aDeg = aBs->Degree();
      // After a cut these are the knots of the segment. The largest deviation of all spans widens
      // the whole box.
      for (Standard_Integer k = aBs->FirstUKnotIndex() + 1; k <= aBs->LastUKnotIndex(); ++k)
      {
        const Standard_Real dk = addChordSamples(aL, aGC, aBs->Knot(k - 1), aBs->Knot(k), aDeg);
        if (dk > d)
          d = dk;
      }
      if (!aL.IsVoid())
        transfer(aL, d, Tol, B);
      return;
    }
    default:
    {
      Bnd_Box             aL;
      const Standard_Real d = addChordSamples(aL, C, U1, U2, NbSamplePairs);
      transfer(aL, d, Tol, B);
      return;
    }
  }
}
