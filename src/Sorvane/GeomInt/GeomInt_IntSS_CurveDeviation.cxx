#include <GeomInt_IntSS_CurveDeviation.hxx>

#include <Geom_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The widening of the largest sampled deviation that covers the stretches
// between samples.
constexpr Standard_Real THE_MARGIN = 1.25;

// Foot of a point on one surface by Gauss-Newton steps on the squared
// distance, the parameters kept inside the bounds of a non-periodic
// direction.
class LocalFoot
{
public:
  explicit LocalFoot(const Adaptor3d_Surface& theS)
      : myS(theS), myUPer(theS.IsUPeriodic()), myVPer(theS.IsVPeriodic()), myU1(theS.FirstUParameter()),
        myU2(theS.LastUParameter()), myV1(theS.FirstVParameter()), myV2(theS.LastVParameter())
  {
  }

  // Moves (theU, theV) to the foot of theP and returns the distance of theP
  // to the nearest surface point met on the way.
  Standard_Real Perform(const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV) const
  {
    clamp(theU, theV);
    Standard_Real aBest = DBL_MAX, aBestU = theU, aBestV = theV;
    gp_Pnt        aQ;
    gp_Vec        aSu, aSv;
    for (int anIter = 0; anIter < 16; ++anIter)
    {
      myS.D1(theU, theV, aQ, aSu, aSv);
      const gp_Vec        aR(aQ, theP);
      const Standard_Real aDist = aR.Magnitude();
      if (aDist < aBest)
      {
        aBest  = aDist;
        aBestU = theU;
        aBestV = theV;
      }
      const Standard_Real a = aSu.SquareMagnitude(), b = aSu.Dot(aSv), c = aSv.SquareMagnitude();
      const Standard_Real aDet = a * c - b * b;
      if (!(aDet > 1e-24 * a * c) || aDist == 0.0)
        break;
      const Standard_Real f = aSu.Dot(aR), g = aSv.Dot(aR);
      const Standard_Real aU = theU, aV = theV;
      theU += (c * f - b * g) / aDet;
      theV += (a * g - b * f) / aDet;
      clamp(theU, theV);
      // The step along the surface; once it is small against the distance
      // the distance is settled to far below its own size.
      const Standard_Real aStep = (aSu * (theU - aU) + aSv * (theV - aV)).Magnitude();
      if (aStep <= 1e-3 * aDist || aStep < 1e-15)
      {
        myS.D0(theU, theV, aQ);
        const Standard_Real aLast = aQ.Distance(theP);
        if (aLast < aBest)
          return aLast;
        break;
      }
    }
    theU = aBestU;
    theV = aBestV;
    return aBest;
  }

private:
  void clamp(Standard_Real& theU, Standard_Real& theV) const
  {
    if (!myUPer)
      theU = std::min(std::max(theU, myU1), myU2);
    if (!myVPer)
      theV = std::min(std::max(theV, myV1), myV2);
  }

  const Adaptor3d_Surface& myS;
  Standard_Boolean         myUPer, myVPer;
  Standard_Real            myU1, myU2, myV1, myV2;
};
} // namespace

void GeomInt_IntSS_CurveDeviation::Perform(const Adaptor3d_Surface& theS1, const Adaptor3d_Surface& theS2,
                                           const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                                           const Handle(Geom2d_Curve)& theC2d2, const Handle(IntPatch_WLine)& theWL,
                                           const Standard_Integer theI1, const Standard_Integer theI2,
                                           Standard_Real& theDev3d, Standard_Real& theDev2d)
{
  theDev3d = theDev2d = 0.0;
  if (theC3d.IsNull())
    return;
  const Standard_Real aF = theC3d->FirstParameter(), aL = theC3d->LastParameter();
  Standard_Integer    aNbSpans = 1;
  if (const Geom_BSplineCurve* aBS = dynamic_cast<const Geom_BSplineCurve*>(theC3d.get()))
    aNbSpans = std::max(1, aBS->NbKnots() - 1);
  const Standard_Integer aNb = std::max(4 * std::max(1, theI2 - theI1), 8 * aNbSpans);

  const LocalFoot           aFoot[2] = {LocalFoot(theS1), LocalFoot(theS2)};
  const Handle(Geom2d_Curve) aC2d[2]  = {theC2d1, theC2d2};
  Standard_Real              aUV[2][2] = {{0.0, 0.0}, {0.0, 0.0}}, aPrev[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  if (!theWL.IsNull() && theI1 >= 1 && theI1 <= theWL->PointCount())
  {
    theWL->PointAt(theI1).ParametersOnS1(aUV[0][0], aUV[0][1]);
    theWL->PointAt(theI1).ParametersOnS2(aUV[1][0], aUV[1][1]);
  }
  for (int s = 0; s < 2; ++s)
  {
    aPrev[s][0] = aUV[s][0];
    aPrev[s][1] = aUV[s][1];
  }

  Standard_Real aMax3d = 0.0, aMax2d = 0.0;
  for (Standard_Integer k = 0; k <= aNb; ++k)
  {
    const Standard_Real t = k == aNb ? aL : aF + (aL - aF) * k / aNb;
    const gp_Pnt        aP = theC3d->Value(t);
    for (int s = 0; s < 2; ++s)
    {
      Standard_Real aU = 0.0, aV = 0.0;
      gp_Pnt2d      aOnC2d;
      if (!aC2d[s].IsNull())
      {
        aOnC2d = aC2d[s]->Value(t);
        aU     = aOnC2d.X();
        aV     = aOnC2d.Y();
      }
      else
      {
        // The previous foot moved on by the last step.
        aU = 2.0 * aUV[s][0] - aPrev[s][0];
        aV = 2.0 * aUV[s][1] - aPrev[s][1];
      }
      aMax3d = std::max(aMax3d, aFoot[s].Perform(aP, aU, aV));
      if (!aC2d[s].IsNull())
        aMax2d = std::max(aMax2d, aOnC2d.Distance(gp_Pnt2d(aU, aV)));
      aPrev[s][0] = k == 0 ? aU : aUV[s][0];
      aPrev[s][1] = k == 0 ? aV : aUV[s][1];
      aUV[s][0]   = aU;
      aUV[s][1]   = aV;
    }
  }
  theDev3d = THE_MARGIN * aMax3d;
  theDev2d = THE_MARGIN * aMax2d;
}
