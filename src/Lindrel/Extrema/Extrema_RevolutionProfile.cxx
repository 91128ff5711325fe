/*
 * Maps each basis point to its distance from the axis and its height along it, and looks for the
 * places where the distance from a point to that mapped curve stops falling. Initialize has to run
 * first, since the other methods read the basis pointer, the axis frame and the knots it stores.
 * Minima walks those knots and calls slope, which gets point and derivative from D1 and so from
 * D2, where the mapping is differentiated. Range, intervals and period come from the basis curve,
 * because the mapping leaves the parameter unchanged.
 */
#include <Extrema_RevolutionProfile.hxx>

#include <gp_Ax2.hxx>
#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>

void Extrema_RevolutionProfile::Initialize(const Adaptor3d_Curve& theBasis, const gp_Ax1& theAxis)
{
  myBasis = &theBasis;
  myA     = theAxis.Location().XYZ();
  myZ     = theAxis.Direction().XYZ();
  // The radial direction is whichever perpendicular gp_Ax2 picks for the axis; Image and the
  // profile share it, so distances between them do not depend on the choice.
  myX     = gp_Ax2(theAxis.Location(), theAxis.Direction()).XDirection().XYZ();
  const Standard_Integer aNb = theBasis.NbIntervals(GeomAbs_C2);
  TColStd_Array1OfReal   aKnots(1, aNb + 1);
  theBasis.Intervals(aKnots, GeomAbs_C2);
  myKnots.assign(aKnots.begin(), aKnots.end());
}

Standard_Real Extrema_RevolutionProfile::slope(const gp_Pnt& Q, const Standard_Real V) const
{
  gp_Pnt M;
  gp_Vec D;
  D1(V, M, D);
  return gp_Vec(Q, M).Dot(D);
}

// Parameters come out in increasing order. A bound of the range where the slope does not change
// sign is not reported, so a caller that needs the least distance over a closed range must test
// the bounds itself.
Standard_Integer Extrema_RevolutionProfile::Minima(const gp_Pnt& Q, const Standard_Real theVMin,
                                                   const Standard_Real theVMax, const Standard_Real theTol,
                                                   Standard_Real* theParams, const Standard_Integer theMax) const
{
  // Slope samples per piece; the end samples are taken just inside the
  // piece, so that a corner of the curve at a junction shows its two sides.
  const Standard_Integer aNbSamples = 10;
  Standard_Integer       aNb        = 0;
  Standard_Real          aPrevSlope = 0.0, aPrevEnd = 0.0;
  Standard_Boolean       hasPrev    = Standard_False;
  for (size_t k = 0; k + 1 < myKnots.size() && aNb < theMax; ++k)
  {
    const Standard_Real a = std::max(myKnots[k], theVMin), b = std::min(myKnots[k + 1], theVMax);
    if (!(b - a > theTol))
      continue;
    const Standard_Real aInset = 1.0e-9 * (b - a);
    Standard_Real       t0 = a + aInset, g0 = slope(Q, t0);
    // Exact equality works because both values come from the same knot. With knots 0, 1, 2 and
    // slopes -0.5 just before 1 and 0.3 just after, 1 is stored without any root search.
    if (hasPrev && aPrevEnd == a && aPrevSlope < 0.0 && g0 > 0.0)
      theParams[aNb++] = a;
    for (Standard_Integer j = 1; j <= aNbSamples && aNb < theMax; ++j)
    {
      const Standard_Real t1 = j == aNbSamples ? b - aInset : a + (b - a) * j / aNbSamples;
      const Standard_Real g1 = slope(Q, t1);
      // Only a change from falling to growing counts, so maxima are passed over. A slope of
      // exactly 0 at t1 belongs to this step; the next one starts from 0, fails g0 < 0 and does
      // not find it again.
      if (g0 < 0.0 && g1 >= 0.0)
      {
        // the slope's root by regula falsi, halving the kept end's value
        // when one end stays (Illinois)
        Standard_Real lo = t0, hi = t1, glo = g0, ghi = g1;
        Standard_Integer aSide = 0;
        for (Standard_Integer it = 0; it < 100 && hi - lo > theTol; ++it)
        {
          Standard_Real t = (lo * ghi - hi * glo) / (ghi - glo);
          // Bisects when the secant point is not strictly inside. With ghi = 0 the formula gives
          // hi itself, which would leave the bracket unchanged; the negated test also catches a
          // NaN.
          if (!(t > lo && t < hi))
            t = 0.5 * (lo + hi);
          const Standard_Real g = slope(Q, t);
          if (g < 0.0)
          {
            lo = t;
            glo = g;
            if (aSide == -1)
              ghi *= 0.5;
            aSide = -1;
          }
          else
          {
            hi = t;
            ghi = g;
            if (aSide == 1)
              glo *= 0.5;
            aSide = 1;
          }
        }
        theParams[aNb++] = std::fabs(glo) < std::fabs(ghi) ? lo : hi;
      }
      t0 = t1;
      g0 = g1;
    }
    aPrevSlope = g0;
    aPrevEnd   = b;
    hasPrev    = Standard_True;
  }
  return aNb;
}

gp_Pnt Extrema_RevolutionProfile::Image(const gp_Pnt& P) const
{
  const gp_XYZ        W = P.XYZ() - myA;
  const Standard_Real h = W.Dot(myZ);
  // With the axis along z through the origin and myX = (1, 0, 0), the point (3, 4, 5) goes to (5,
  // 0, 5).
  return gp_Pnt(myA + myX * (W - myZ * h).Modulus() + myZ * h);
}

Standard_Real Extrema_RevolutionProfile::AngleTo(const Standard_Real V, const gp_Pnt& P) const
{
  const gp_XYZ Y  = myZ.Crossed(myX);
  const gp_XYZ Wc = myBasis->Value(V).XYZ() - myA;
  const gp_XYZ Wp = P.XYZ() - myA;
  // The difference is not reduced to one turn: a basis point at 170 degrees and P at -170 give
  // -340, not 20.
  return std::atan2(Wp.Dot(Y), Wp.Dot(myX)) - std::atan2(Wc.Dot(Y), Wc.Dot(myX));
}

Standard_Real Extrema_RevolutionProfile::FirstParameter() const
{
  return myBasis->FirstParameter();
}

Standard_Real Extrema_RevolutionProfile::LastParameter() const
{
  return myBasis->LastParameter();
}

GeomAbs_Shape Extrema_RevolutionProfile::Continuity() const
{
  return myBasis->Continuity();
}

Standard_Integer Extrema_RevolutionProfile::NbIntervals(const GeomAbs_Shape S) const
{
  return myBasis->NbIntervals(S);
}

void Extrema_RevolutionProfile::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myBasis->Intervals(T, S);
}

Standard_Boolean Extrema_RevolutionProfile::IsPeriodic() const
{
  return myBasis->IsPeriodic();
}

Standard_Real Extrema_RevolutionProfile::Period() const
{
  return myBasis->Period();
}

void Extrema_RevolutionProfile::D0(const Standard_Real U, gp_Pnt& P) const
{
  const gp_XYZ        W = myBasis->Value(U).XYZ() - myA;
  const Standard_Real h = W.Dot(myZ);
  P.SetXYZ(myA + myX * (W - myZ * h).Modulus() + myZ * h);
}

void Extrema_RevolutionProfile::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  gp_Vec V2;
  D2(U, P, V, V2);
}

// With W the basis point from the axis location, h = W.Z its height and R
// = W - h Z its offset from the axis, of length r: the profile is
// A + r X + h Z, r' = R.R' / r and r'' = (R'.R' + R.R'' - r'^2) / r.
void Extrema_RevolutionProfile::D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const
{
  gp_Pnt C;
  gp_Vec C1, C2;
  myBasis->D2(U, C, C1, C2);
  const gp_XYZ        W  = C.XYZ() - myA;
  const Standard_Real h  = W.Dot(myZ), h1 = C1.XYZ().Dot(myZ), h2 = C2.XYZ().Dot(myZ);
  const gp_XYZ        R  = W - myZ * h;
  const gp_XYZ        R1 = C1.XYZ() - myZ * h1;
  const gp_XYZ        R2 = C2.XYZ() - myZ * h2;
  const Standard_Real r  = R.Modulus();
  Standard_Real       r1 = R1.Modulus(), r2 = 0.0;
  // On the axis the offset grows at the speed of R whichever way it leaves.
  if (r > DBL_MIN)
  {
    // For R = (3, 4, 0), R' = (1, 0, 0) and R'' = 0, r1 is 3 / 5 = 0.6 and r2 is (1 - 0.36) / 5 =
    // 0.128.
    r1 = R.Dot(R1) / r;
    r2 = (R1.SquareModulus() + R.Dot(R2) - r1 * r1) / r;
  }
  P.SetXYZ(myA + myX * r + myZ * h);
  V1.SetXYZ(myX * r1 + myZ * h1);
  V2.SetXYZ(myX * r2 + myZ * h2);
}

gp_Vec Extrema_RevolutionProfile::DN(const Standard_Real U, const Standard_Integer N) const
{
  gp_Pnt P;
  gp_Vec V1, V2;
  D2(U, P, V1, V2);
  if (N == 1)
    return V1;
  if (N == 2)
    return V2;
  // The basis curve's own higher derivatives would not do, as the distance from the axis is not
  // linear in the point.
  return Adaptor3d_Curve::DN(U, N);
}

Standard_Real Extrema_RevolutionProfile::Resolution(const Standard_Real R3d) const
{
  return myBasis->Resolution(R3d);
}
