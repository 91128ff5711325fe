/*
 * Builds a moving frame from a path and a guide whose points are paired by fraction of arc length.
 * SetCurve must supply a path before any evaluation, since guideParameter reads the path's arc
 * length function. D0, D1 and D2 first pair the parameters, then take the normal from the path
 * point to the guide point and derive the other two vectors by cross products. The interval
 * methods merge the breaks of both curves on the path's length scale, and SetInterval narrows only
 * the curves that are evaluated, not the pairing.
 */
#include <GeomFill_GuideTrihedronAC.hxx>

#include <GeomLib.hxx>
#include <Precision.hxx>
#include <TColStd_SequenceOfReal.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_GuideTrihedronAC, GeomFill_TrihedronWithGuide)

namespace
{
// Below this length the binormal C' ^ N is not defined.
constexpr Standard_Real THE_NULL_BINORMAL = 1.0e-12;
} // namespace

GeomFill_GuideTrihedronAC::GeomFill_GuideTrihedronAC(const Handle(Adaptor3d_HCurve)& guide)
    : myGuideAC(new Approx_CurvlinFunc(guide, 1.0e-7)),
      Lguide(0.0),
      L(0.0),
      UTol(Precision::PConfusion()),
      OrigParam1(0.0),
      OrigParam2(1.0)
{
  myGuide = guide;
  myTrimG = guide;
  Lguide  = myGuideAC->GetLength();
}

void GeomFill_GuideTrihedronAC::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  myCurvePath = C;
  myTrimmed   = C;
  // A null path ends the setup here; myCurveAC and L keep their former values.
  if (C.IsNull())
    return;
  myCurveAC = new Approx_CurvlinFunc(C, 1.0e-7);
  L         = myCurveAC->GetLength();
}

Handle(GeomFill_TrihedronLaw) GeomFill_GuideTrihedronAC::Copy() const
{
  // The copy is rebuilt from the full guide and path, so a range set by SetInterval is not carried
  // over and the copy works on the whole path.
  Handle(GeomFill_GuideTrihedronAC) aCopy = new GeomFill_GuideTrihedronAC(myGuide);
  aCopy->SetCurve(myCurvePath);
  aCopy->Origine(OrigParam1, OrigParam2);
  return aCopy;
}

Handle(Adaptor3d_HCurve) GeomFill_GuideTrihedronAC::Guide() const
{
  return myGuide;
}

void GeomFill_GuideTrihedronAC::Origine(const Standard_Real OrACR1, const Standard_Real OrACR2)
{
  OrigParam1 = OrACR1;
  OrigParam2 = OrACR2;
}

Standard_Real GeomFill_GuideTrihedronAC::guideParameter(const Standard_Real Param) const
{
  // With an origin range of 0.25 to 0.75, a path point at fraction 0.2 of the length is paired
  // with fraction 0.25 + 0.2 * 0.5 = 0.35 of the guide. Both length functions cover the untrimmed
  // curves, so SetInterval does not shift the pairs.
  const Standard_Real s = OrigParam1 + myCurveAC->GetSParameter(Param) * (OrigParam2 - OrigParam1);
  return myGuideAC->GetUParameter(myGuide->GetCurve(), s, 1);
}

Standard_Boolean GeomFill_GuideTrihedronAC::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                               gp_Vec& BiNormal)
{
  const Standard_Real aW = guideParameter(Param);
  gp_Pnt              aP;
  gp_Vec              aTo;
  myTrimmed->D1(Param, aP, aTo);
  const gp_Pnt aG = myTrimG->Value(aW);
  // Stored before the binormal test, so the guide point is up to date even when the answer is
  // false.
  myCurPointOnGuide = aG;
  const gp_Vec aN   = gp_Vec(aP, aG).Normalized();
  const gp_Vec aB   = aTo.Crossed(aN);
  if (aB.Magnitude() <= THE_NULL_BINORMAL)
    return Standard_False;
  Normal   = aN;
  BiNormal = aB / aB.Magnitude();
  // The tangent is perpendicular to the normal by construction, so it equals the path's own
  // direction only where the guide point lies in the path's normal plane.
  Tangent  = Normal.Crossed(BiNormal).Normalized();
  return Standard_True;
}

Standard_Boolean GeomFill_GuideTrihedronAC::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                               gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                                               gp_Vec& DBiNormal)
{
  const Standard_Real aW = guideParameter(Param);
  gp_Pnt              aP, aG;
  gp_Vec              aTo, aDTo, aTG;
  myTrimmed->D2(Param, aP, aTo, aDTo);
  myTrimG->D1(aW, aG, aTG);
  myCurPointOnGuide = aG;

  gp_Vec        n(aP, aG);
  Standard_Real d = n.Magnitude();
  // Avoids dividing by a vanishing distance. If the two points coincide exactly, n stays null,
  // beta is 0 and the method answers false below.
  if (d < 1.0e-12)
    d = 1.0;
  n /= d;
  // Equal fractions fix the ratio of arc speeds, so w' is speedRatio() times |C'| / |G'|. A guide
  // of length 20 on a path of length 10, full range, gives ratio 2; with |C'| = 1 and |G'| = 4, w'
  // is 0.5.
  const Standard_Real aWPrime = speedRatio() * aTo.Magnitude() / aTG.Magnitude();
  const gp_Vec        dn      = (aWPrime * aTG - aTo) / d;

  gp_Vec              b    = aTo.Crossed(n);
  const Standard_Real beta = b.Magnitude();
  if (beta <= THE_NULL_BINORMAL)
    return Standard_False;
  b /= beta;
  Normal   = n;
  BiNormal = b;
  Tangent  = Normal.Crossed(BiNormal).Normalized();
  // A unit vector changes only at right angles to itself, so the part of dn along n, which comes
  // from the changing distance, is taken out. DBiNormal gets the same treatment.
  DNormal  = dn - (n * dn) * n;
  const gp_Vec db = aDTo.Crossed(Normal) + aTo.Crossed(DNormal);
  DBiNormal       = (db - (b * db) * b) / beta;
  DTangent        = Normal.Crossed(DBiNormal) + DNormal.Crossed(BiNormal);
  return Standard_True;
}

Standard_Boolean GeomFill_GuideTrihedronAC::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                               gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                                               gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal,
                                               gp_Vec& D2BiNormal)
{
  const Standard_Real aW = guideParameter(Param);
  gp_Pnt              aP, aG;
  gp_Vec              aTo, aDTo, aD2To, aTG, aDTG;
  myTrimmed->D3(Param, aP, aTo, aDTo, aD2To);
  myTrimG->D2(aW, aG, aTG, aDTG);
  myCurPointOnGuide = aG;

  // w' and w'' of the guide parameter along the path.
  const Standard_Real k       = speedRatio();
  const Standard_Real aNTo    = aTo.Magnitude();
  const Standard_Real aNTG    = aTG.Magnitude();
  const Standard_Real aWPrime = k * aNTo / aNTG;
  // Derivative of w' = k |C'| / |G'|. The first term comes from |C'| changing along the path, the
  // second from |G'| changing with w, which brings in a further factor w' and hence the second k.
  const Standard_Real aW2 =
    k * ((aDTo * aTo) / (aNTo * aNTG) - k * aNTo * aNTo * (aTG * aDTG) / (aNTG * aNTG * aNTG * aNTG));

  gp_Vec              n(aP, aG);
  gp_Vec              dn  = aWPrime * aTG - aTo;
  // Chain rule on G(w(t)) - C(t): G'' w'^2 + G' w'' - C''.
  gp_Vec              d2n = aWPrime * aWPrime * aDTG + aW2 * aTG - aDTo;
  const Standard_Real d   = n.Magnitude();
  if (d > 1.0e-9)
  {
    n /= d;
    dn /= d;
    d2n /= d;
  }
  Normal                 = n;
  gp_Vec              b    = aTo.Crossed(Normal);
  const Standard_Real beta = b.Magnitude();
  if (beta > 1.0e-9)
    b /= beta;
  BiNormal               = b;
  Tangent                = Normal.Crossed(BiNormal);
  const Standard_Real D  = n * dn;
  DNormal                = dn - D * n;
  const gp_Vec        db = (aDTo.Crossed(Normal) + aTo.Crossed(DNormal)) / beta;
  const Standard_Real F  = b * db;
  DBiNormal              = db - F * b;
  DTangent               = Normal.Crossed(DBiNormal) + DNormal.Crossed(BiNormal);
  // Second derivative of a normalised vector, with dn and d2n already divided by the length and D
  // the relative rate of change of that length. D2BiNormal uses the same formula with F, db and
  // d2b.
  D2Normal               = d2n - 2.0 * D * dn + (3.0 * D * D - (dn.SquareMagnitude() + n * d2n)) * n;
  const gp_Vec d2b = (aD2To.Crossed(Normal) + 2.0 * aDTo.Crossed(DNormal) + aTo.Crossed(D2Normal)) / beta;
  D2BiNormal       = d2b - 2.0 * F * db + (3.0 * F * F - (db.SquareMagnitude() + b * d2b)) * b;
  D2Tangent        = D2Normal.Crossed(BiNormal) + 2.0 * DNormal.Crossed(DBiNormal) + Normal.Crossed(D2BiNormal);
  return Standard_False;
}

void GeomFill_GuideTrihedronAC::fusedBounds(const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds) const
{
  const Standard_Integer aNbPath  = myCurveAC->NbIntervals(S);
  const Standard_Integer aNbGuide = myGuideAC->NbIntervals(S);
  TColStd_Array1OfReal   aPath(1, aNbPath + 1), aGuide(1, aNbGuide + 1);
  myCurveAC->Intervals(aPath, S);
  myGuideAC->Intervals(aGuide, S);
  // The guide's breaks in the path's abscissa: only those of the part of
  // the guide the path is matched with are kept.
  TColStd_Array1OfReal aMapped(1, aNbGuide + 1);
  Standard_Integer     aNbMapped = 0;
  for (Standard_Integer i = 1; i <= aNbGuide + 1; ++i)
  {
    // Inverse of the mapping in guideParameter. For a range of 0.25 to 0.75, a guide break at 0.3
    // becomes 0.1, while one at 0.2 becomes -0.1 and is dropped. The strict test also drops 0 and
    // 1, which are the path's own ends.
    const Standard_Real s = (aGuide(i) - OrigParam1) / (OrigParam2 - OrigParam1);
    if (s > 0.0 && s < 1.0)
      aMapped(++aNbMapped) = s;
  }
  // Without guide breaks the path's bounds are the answer; the array built below needs at least
  // one element.
  if (aNbMapped == 0)
  {
    theBounds.Clear();
    for (Standard_Integer i = 1; i <= aNbPath + 1; ++i)
      theBounds.Append(aPath(i));
    return;
  }
  // A view on the first aNbMapped elements of aMapped, not a copy, so aMapped must outlive it.
  const TColStd_Array1OfReal aInside(aMapped(1), 1, aNbMapped);
  GeomLib::FuseIntervals(aPath, aInside, theBounds, 1.0e-9);
}

Standard_Integer GeomFill_GuideTrihedronAC::NbIntervals(const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal aFused;
  fusedBounds(S, aFused);
  return aFused.Length() - 1;
}

void GeomFill_GuideTrihedronAC::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal aFused;
  fusedBounds(S, aFused);
  // T needs NbIntervals(S) + 1 places, filled from its own lower bound. The fused bounds are
  // length fractions and are turned back into path parameters here.
  for (Standard_Integer i = 1; i <= aFused.Length(); ++i)
    T(T.Lower() + i - 1) = myCurveAC->GetUParameter(myCurvePath->GetCurve(), aFused(i), 1);
}

void GeomFill_GuideTrihedronAC::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  // Both trims start from the full curves, so successive calls replace one another instead of
  // nesting.
  myTrimmed = myCurvePath->Trim(First, Last, UTol);
  myTrimG   = myGuide->Trim(guideParameter(First), guideParameter(Last), UTol);
}

void GeomFill_GuideTrihedronAC::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  sampledMean(myCurvePath->FirstParameter(), myCurvePath->LastParameter(), ATangent, ANormal, ABiNormal);
}
