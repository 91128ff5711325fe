/*
 * Builds a surface between two curves and computes circular arc sections as B-spline poles and
 * weights, with derivatives along a sweep. Surface recognises facing line segments and coaxial
 * full circles, which give a trimmed plane, cylinder or cone, and hands other pairs to a
 * generator. For arcs, GetShape fixes the numbers of poles and knots, Knots and Mults fill arrays
 * of those sizes, and the GetCircle overloads fill the poles for one section. They share
 * openingAngle and angleDerivatives, then branch to the quasi-angular convertor, the polynomial
 * convertor or exactCircle. The same parameterisation type has to be used through all these calls.
 */
#include <GeomFill.hxx>

#include <GeomConvert.hxx>
#include <GeomFill_Generator.hxx>
#include <GeomFill_PolynomialConvertor.hxx>
#include <GeomFill_QuasiAngularConvertor.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The convertors' matrices are built once; the polynomial Section only
// reads its convertor, the quasi-angular one works on a copy.
const GeomFill_PolynomialConvertor& polynomialConvertor()
{
  // The lambda runs on the first call only, and the language makes that initialisation happen once
  // even with concurrent callers. Init belongs inside it, so that no caller sees a convertor
  // without its matrices.
  static const GeomFill_PolynomialConvertor aConv = [] {
    GeomFill_PolynomialConvertor c;
    c.Init();
    return c;
  }();
  return aConv;
}

GeomFill_QuasiAngularConvertor quasiAngularConvertor()
{
  static const GeomFill_QuasiAngularConvertor aConv = [] {
    GeomFill_QuasiAngularConvertor c;
    c.Init();
    return c;
  }();
  return aConv;
}

//! The opening angle from ns1 to ns2 about Nor, in (-pi/2, 3pi/2], with the
//! clamped cosine c and sine s.
Standard_Real openingAngle(const gp_Vec& ns1, const gp_Vec& ns2, const gp_Vec& Nor, Standard_Real& c,
                           Standard_Real& s)
{
  // The dot product is the cosine only for unit vectors. The triple product is the sine, signed by
  // Nor, when Nor is also a unit vector perpendicular to both.
  c = ns1.Dot(ns2);
  s = Nor.Dot(ns1.Crossed(ns2));
  // Rounding can push the cosine of two nearly parallel unit vectors just past 1 in size, where
  // the arc cosine is undefined. The sine is then set to 0, which matches the clamped cosine.
  if (c < -1.)
  {
    c = -1.;
    s = 0.;
  }
  else if (c > 1.)
  {
    c = 1.;
    s = 0.;
  }
  // The arc cosine covers 0 to pi, and a negative sine picks the other half turn. With s < 0, c =
  // 0.5 gives -pi/3, a small backward opening, while c = -0.5 gives 2 pi - 2 pi/3 = 4 pi/3. The
  // jump of 2 pi thus lies at -pi/2 and not at 0, so an angle that passes slightly below 0 stays
  // continuous.
  Standard_Real anAngle = ACos(c);
  if (s < 0.)
    anAngle = c > 0. ? -anAngle : 2. * M_PI - anAngle;
  return anAngle;
}

//! Derivatives of the angle along the sweep: the first from the first
//! derivatives, the second (when D2ns1 is given) from the second.
void angleDerivatives(const Standard_Real c, const Standard_Real s, const gp_Vec& ns1, const gp_Vec& ns2,
                      const gp_Vec& Dns1, const gp_Vec& Dns2, const gp_Vec& Nor, const gp_Vec& DNor,
                      const gp_Vec* D2ns1, const gp_Vec* D2ns2, const gp_Vec* D2Nor, Standard_Real& DAngle,
                      Standard_Real& D2Angle)
{
  const gp_Vec        aCross  = ns1.Crossed(ns2);
  const gp_Vec        aDCross = Dns1.Crossed(ns2) + ns1.Crossed(Dns2);
  // beta is the derivative of the cosine and ds that of the sine, each by the product rule.
  const Standard_Real beta    = Dns1.Dot(ns2) + ns1.Dot(Dns2);
  const Standard_Real ds      = DNor.Dot(aCross) + Nor.Dot(aDCross);
  // Differentiating cos(A) = c gives A' = -beta / s, and sin(A) = s gives A' = ds / c. The larger
  // divisor is taken, at least about 0.707 in size for a true sine and cosine, so angles near 0,
  // pi/2 or pi do not divide by almost nothing.
  DAngle                      = std::abs(s) > std::abs(c) ? -beta / s : ds / c;
  D2Angle                     = 0.;
  // One pointer decides for all three: a caller that gives D2ns1 must give D2ns2 and D2Nor too.
  if (D2ns1 == nullptr)
    return;
  // The quotient rule on the formula chosen above, so the test must stay the same as the one for
  // DAngle. The bracket is the second derivative of the cosine.
  if (std::abs(s) > std::abs(c))
    D2Angle = -(D2ns1->Dot(ns2) + 2. * Dns1.Dot(Dns2) + ns1.Dot(*D2ns2)) / s + beta * ds / (s * s);
  else
  {
    const gp_Vec aD2Cross = D2ns1->Crossed(ns2) + 2. * Dns1.Crossed(Dns2) + ns1.Crossed(*D2ns2);
    // The first bracket is the second derivative of the sine, that is of Nor . (ns1 x ns2), where
    // the mixed terms count twice.
    D2Angle = (D2Nor->Dot(aCross) + 2. * DNor.Dot(aDCross) + Nor.Dot(aD2Cross)) / c - beta * ds / (c * c);
  }
}

//! Inputs of the exact circle up to the order wanted (1 or 2 need the
//! derivative members).
struct ArcData
{
  Standard_Integer order;
  // N1 is the unit direction from the centre to P1 and Nor the unit normal of the arc's plane. The
  // formulas of exactCircle rely on P1 = Center + R N1.
  gp_Vec           N1, DN1, D2N1, Nor, DNor, D2Nor;
  gp_Pnt           P1;
  gp_Vec           DP1, D2P1;
  Standard_Real    R, DR, D2R;
  gp_Pnt           Center;
  gp_Vec           DCenter, D2Center;
  Standard_Real    Angle, DAngle, D2Angle;
};

ArcData arcData(const Standard_Integer theOrder, const gp_Vec& N1, const gp_Vec& Nor, const gp_Pnt& P1,
                const Standard_Real R, const gp_Pnt& Center, const Standard_Real Angle)
{
  // The empty braces set the numeric members to zero. exactCircle reads DAngle and D2Angle even at
  // order 0, so they must hold a value.
  ArcData d{};
  d.order  = theOrder;
  d.N1     = N1;
  d.Nor    = Nor;
  d.P1     = P1;
  d.R      = R;
  d.Center = Center;
  d.Angle  = Angle;
  return d;
}

//! The exact rational circle: intermediate poles on the circle, middle
//! poles at the tangents' crossings, with their derivatives.
void exactCircle(const ArcData& d, TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec* DPoles,
                 TColgp_Array1OfVec* D2Poles, TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal* DWeigths,
                 TColStd_Array1OfReal* D2Weigths)
{
  // m is the number of spans, from 2 m + 1 poles. The caller must already have set the first and
  // last poles, and their derivatives for the orders wanted, because the middle poles are computed
  // from their neighbours.
  const Standard_Integer L = Poles.Lower(), m = (Poles.Length() - 1) / 2;
  // N1 and NT are perpendicular unit vectors in the arc's plane; a positive angle turns from N1
  // towards NT.
  const gp_Vec           NT = d.Nor.Crossed(d.N1);
  gp_Vec                 DNT, D2NT;
  if (d.order >= 1)
    DNT = d.DNor.Crossed(d.N1) + d.Nor.Crossed(d.DN1);
  if (d.order >= 2)
    D2NT = d.D2Nor.Crossed(d.N1) + 2. * d.DNor.Crossed(d.DN1) + d.Nor.Crossed(d.D2N1);
  // Each span covers alpha, and ca is divided by below, so alpha must stay clear of pi. The 2 pi /
  // 3 limit of GetShape keeps ca at 0.5 or more as long as the angle does not exceed the MaxAng
  // given there.
  const Standard_Real alpha = d.Angle / m, ca = std::cos(alpha / 2.), sa = std::sin(alpha / 2.);

  // Poles at even offsets lie on the circle. With a single span there are none between the ends
  // and the loop does not run.
  for (Standard_Integer i = 1; i < m; i++)
  {
    const Standard_Integer j = L + 2 * i;
    const Standard_Real    a = i * alpha, ca_i = std::cos(a), sa_i = std::sin(a);
    // T is the move from P1 for a unit radius: N1 turned by a, minus N1. It is 0 at a = 0, so
    // these poles start from P1 itself and not from Center.
    const gp_Vec           T = (ca_i - 1.) * d.N1 + sa_i * NT;
    Poles(j)                 = d.P1.Translated(d.R * T);
    Weigths(j)               = 1.;
    if (d.order < 1)
      continue;
    // The pole's angle is the fraction i / m of the whole opening, so its derivative is the same
    // fraction of DAngle.
    const Standard_Real da  = Standard_Real(i) / m * d.DAngle;
    const gp_Vec        aRT = -sa_i * d.N1 + ca_i * NT; // dT/da
    // Total derivative of T: the first term follows the moving angle, the others the turning frame
    // N1, NT.
    const gp_Vec        DT  = da * aRT + (ca_i - 1.) * d.DN1 + sa_i * DNT;
    (*DPoles)(j)            = d.DP1 + d.DR * T + d.R * DT;
    if (d.order < 2)
      continue;
    const Standard_Real d2a = Standard_Real(i) / m * d.D2Angle;
    const gp_Vec        aRRT = -ca_i * d.N1 - sa_i * NT; // d2T/da2
    const gp_Vec        aRDT = -sa_i * d.DN1 + ca_i * DNT;
    // The second derivative of T has the angle's own acceleration, the squared speed on d2T/da2,
    // the mixed term twice, and the frame's second derivatives.
    const gp_Vec D2T = d2a * aRT + da * da * aRRT + 2. * da * aRDT + (ca_i - 1.) * d.D2N1 + sa_i * D2NT;
    (*D2Poles)(j)    = d.D2P1 + d.D2R * T + 2. * d.DR * DT + d.R * D2T;
  }

  // The vectors from the centre to two neighbours on the circle add up to 2 R ca along their
  // bisector, while the tangents cross at R / ca; K is the ratio of the two. For a quarter circle
  // in one span ca * ca = 0.5 and K = 1, so the middle pole is the corner of the square. h is the
  // derivative of the half span angle.
  const Standard_Real K = 1. / (2. * ca * ca), ta = sa / ca, h = d.DAngle / (2. * m);
  const Standard_Real DK  = K * sa * d.DAngle / (ca * m);
  // Derivative of DK = K tan(alpha / 2) DAngle / m, one term for each varying factor; 1 + ta * ta
  // is the derivative of the tangent.
  const Standard_Real D2K = (DK * ta * d.DAngle + d.D2Angle * ta * K + (1. + ta * ta) * h * d.DAngle * K) / m;
  // This second loop needs the on-circle poles on both sides, so it cannot be merged into the
  // first one.
  for (Standard_Integer i = 1; i <= m; i++)
  {
    const Standard_Integer k = L + 2 * i - 1;
    const gp_Vec           M = gp_Vec(d.Center, Poles(k - 1)) + gp_Vec(d.Center, Poles(k + 1));
    Poles(k)                 = d.Center.Translated(K * M);
    Weigths(k)               = ca;
    if (d.order < 1)
      continue;
    // The centre is subtracted twice because M is the sum of two vectors that start from it.
    const gp_Vec DM = (*DPoles)(k - 1) + (*DPoles)(k + 1) - 2. * d.DCenter;
    (*DPoles)(k)    = DK * M + K * DM + d.DCenter;
    if (d.order < 2)
      continue;
    (*D2Poles)(k) = D2K * M + 2. * DK * DM + K * ((*D2Poles)(k - 1) + (*D2Poles)(k + 1)) + (1. - 2. * K) * d.D2Center;
  }
  if (d.order < 1)
    return;
  // On-circle weights are constantly 1, middle ones cos(alpha / 2), whose derivatives appear here.
  // The loop stops before the last pole, whose weight derivatives the caller has set.
  for (Standard_Integer j = L; j < Poles.Upper(); j += 2)
  {
    (*DWeigths)(j)     = 0.;
    (*DWeigths)(j + 1) = -sa * h;
    if (d.order < 2)
      continue;
    (*D2Weigths)(j)     = 0.;
    (*D2Weigths)(j + 1) = -sa * d.D2Angle / (2. * m) - ca * h * h;
  }
}

Standard_Boolean isParallelDirs(const gp_Dir& D1, const gp_Dir& D2, Standard_Boolean& theSame)
{
  // theSame tells equal from opposite directions and means something only when the result is true.
  const Standard_Real a = D1.Angle(D2);
  theSame               = a <= Precision::Angular();
  return theSame || M_PI - a <= Precision::Angular();
}
} // namespace

Handle(Geom_Surface) GeomFill::Surface(const Handle(Geom_Curve)& Curve1, const Handle(Geom_Curve)& Curve2)
{
  // For a trimmed curve C holds the basis and a, b its range, so the type tests below see the line
  // or circle under the trim. The originals stay in use for the generator.
  Handle(Geom_Curve) C[2];
  Standard_Real      a[2] = {0., 0.}, b[2] = {0., 0.};
  Standard_Boolean   isTrim[2] = {Standard_False, Standard_False};
  const Handle(Geom_Curve) aGiven[2] = {Curve1, Curve2};
  for (int k = 0; k < 2; k++)
  {
    const Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(aGiven[k]);
    if (!aT.IsNull())
    {
      C[k]      = aT->BasisCurve();
      a[k]      = aT->FirstParameter();
      b[k]      = aT->LastParameter();
      isTrim[k] = Standard_True;
    }
    else
      C[k] = Handle(Geom_Curve)::DownCast(aGiven[k]->Copy());
  }

  Handle(Geom_Surface)    aResult;
  const Handle(Geom_Line) L1 = Handle(Geom_Line)::DownCast(C[0]), L2 = Handle(Geom_Line)::DownCast(C[1]);
  const Handle(Geom_Circle) C1 = Handle(Geom_Circle)::DownCast(C[0]), C2 = Handle(Geom_Circle)::DownCast(C[1]);
  if (!L1.IsNull() && !L2.IsNull() && isTrim[0] && isTrim[1])
  {
    const gp_Dir        D1 = L1->Position().Direction(), D2 = L2->Position().Direction();
    const gp_Pnt        P1 = L1->Position().Location(), P2 = L2->Position().Location();
    const gp_Vec        V(P1, P2);
    // p is the position of the second line's origin along the first line.
    const Standard_Real p   = V.Dot(gp_Vec(D1));
    const Standard_Real tol = Precision::Confusion();
    Standard_Boolean    isSame;
    if (isParallelDirs(D1, D2, isSame))
    {
      // The segments must face each other end to end. A parameter u of the second line lies at p +
      // u on the first when the directions agree, at p - u when they are opposite. With p = 2 and
      // a first range of [0, 5], the second must be [-2, 3] in the same sense or [-3, 2] in the
      // opposite one.
      const Standard_Boolean isPlane =
          isSame ? (std::abs(a[0] - p - a[1]) <= tol && std::abs(b[0] - p - b[1]) <= tol)
                 : (std::abs(a[0] - p + b[1]) <= tol && std::abs(b[0] - p + a[1]) <= tol);
      if (isPlane)
      {
        // The plane's X axis is the first line, so U is that line's parameter. Its Y axis points
        // to the second line, which makes w the distance between them and the V range.
        const gp_Ax3        anAx(P1, D1.Crossed(gp_Dir(V)), D1);
        const Standard_Real w = V.Dot(gp_Vec(anAx.YDirection()));
        aResult = new Geom_RectangularTrimmedSurface(new Geom_Plane(anAx), a[0], b[0], std::min(0., w),
                                                     std::max(0., w), Standard_True, Standard_True);
      }
    }
  }
  else if (!C1.IsNull() && !C2.IsNull())
  {
    gp_Ax3 A1(C1->Position());
    const gp_Ax3 A2(C2->Position());
    // Only full circles are taken, since the trimmed result below keeps the whole turn in U.
    if (A1.Axis().IsCoaxial(A2.Axis(), Precision::Angular(), Precision::Confusion()) && !isTrim[0] && !isTrim[1])
    {
      // Signed along the first axis: negative when the second circle lies behind the first.
      Standard_Real       h  = gp_Vec(A1.Location(), A2.Location()).Dot(gp_Vec(A1.Direction()));
      const Standard_Real R1 = C1->Radius(), R2 = C2->Radius();
      Handle(Geom_Surface) aBasis;
      if (std::abs(R1 - R2) < Precision::Confusion())
        aBasis = new Geom_CylindricalSurface(A1, R1);
      else
      {
        // The half angle is positive when the radius grows along the axis. Otherwise the axis is
        // turned round, which changes the sign of both h and the angle and leaves the cone in
        // place.
        Standard_Real anAlpha = std::atan((R2 - R1) / h);
        if (anAlpha < 0.)
        {
          A1.ZReverse();
          h       = -h;
          anAlpha = -anAlpha;
        }
        aBasis = new Geom_ConicalSurface(A1, anAlpha, R1);
        // V on a cone runs along its slanted line, not its axis. For R1 = 3, R2 = 1 and h = 2 the
        // angle is -45 degrees; after the reversal h = -2 and V goes from about -2.83 to 0, where
        // V = -2.83 has radius 3 - 2 = 1.
        h /= std::cos(anAlpha);
      }
      // V = 0 is the first circle. The first flag is false, so the two values trim V and leave U
      // untouched.
      aResult = new Geom_RectangularTrimmedSurface(aBasis, std::min(0., h), std::max(0., h), Standard_False,
                                                   Standard_True);
    }
  }

  if (aResult.IsNull())
  {
    // Reached when no special case gave a surface, such as skew lines, segments that do not face
    // each other, trimmed circles or other curve types.
    GeomFill_Generator aGen;
    aGen.AddCurve(Curve1);
    aGen.AddCurve(Curve2);
    aGen.Perform(Precision::PConfusion());
    aResult = aGen.Surface();
  }
  return aResult;
}

void GeomFill::GetShape(const Standard_Real MaxAng, Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                        Standard_Integer& Degree, Convert_ParameterisationType& TypeConv)
{
  // TypeConv is both input and output. These two kinds use a single span whatever the angle, with
  // one pole more than the degree.
  switch (TypeConv)
  {
    case Convert_QuasiAngular:
      NbPoles = 7;
      NbKnots = 2;
      Degree  = 6;
      return;
    case Convert_Polynomial:
      NbPoles = 8;
      NbKnots = 2;
      Degree  = 7;
      return;
    default:
      break;
  }
  // Spans within 2 pi / 3; at least one, also for a null angle.
  const Standard_Integer n = std::max(1, static_cast<Standard_Integer>(std::ceil((3. * std::abs(MaxAng) / 2.) / M_PI)));
  // Neighbouring spans share their on-circle pole, hence 2 n + 1. MaxAng = pi gives 1.5, rounded
  // up to 2 spans, 5 poles and 3 knots.
  NbPoles                  = 2 * n + 1;
  NbKnots                  = n + 1;
  Degree                   = 2;
  // The type is narrowed to the one for the span count found. With more than 3 spans it stays as
  // the caller gave it.
  if (n == 1)
    TypeConv = Convert_TgtThetaOver2_1;
  else if (n == 2)
    TypeConv = Convert_TgtThetaOver2_2;
  else if (n == 3)
    TypeConv = Convert_TgtThetaOver2_3;
}

void GeomFill::Knots(const Convert_ParameterisationType TypeConv, TColStd_Array1OfReal& TKnots)
{
  if (TypeConv == Convert_QuasiAngular || TypeConv == Convert_Polynomial)
  {
    // Direct indices, so for these kinds the array must start at 1; the spans of the other kinds
    // get the knots 0, 1, 2 and so on from any lower bound.
    TKnots(1) = 0.;
    TKnots(2) = 1.;
    return;
  }
  for (Standard_Integer i = TKnots.Lower(); i <= TKnots.Upper(); i++)
    TKnots(i) = i - TKnots.Lower();
}

void GeomFill::Mults(const Convert_ParameterisationType TypeConv, TColStd_Array1OfInteger& TMults)
{
  if (TypeConv == Convert_QuasiAngular || TypeConv == Convert_Polynomial)
  {
    // Degree + 1 at both ends, with the degrees 6 and 7 set by GetShape.
    TMults(1) = TMults(2) = TypeConv == Convert_QuasiAngular ? 7 : 8;
    return;
  }
  // Degree 2 with double inner knots and triple ends. Two spans give 3 + 2 + 3 = 8, which is 5
  // poles + degree + 1 as a B-spline requires. The ends are written after Init, which would
  // overwrite them.
  TMults.Init(2);
  TMults(TMults.Lower()) = 3;
  TMults(TMults.Upper()) = 3;
}

void GeomFill::GetCircle(const Convert_ParameterisationType TConv, const gp_Vec& ns1, const gp_Vec& ns2,
                         const gp_Vec& Nor, const gp_Pnt& Pts1, const gp_Pnt& Pts2, const Standard_Real Rayon,
                         const gp_Pnt& Center, TColgp_Array1OfPnt& Poles, TColStd_Array1OfReal& Weigths)
{
  Standard_Real       c, s;
  const Standard_Real anAngle = openingAngle(ns1, ns2, Nor, c, s);
  if (TConv == Convert_QuasiAngular)
  {
    quasiAngularConvertor().Section(Pts1, Center, Nor, anAngle, Poles, Weigths);
    return;
  }
  if (TConv == Convert_Polynomial)
  {
    // The polynomial form has no weights of its own, so they are filled with 1 for callers that
    // treat all kinds alike.
    polynomialConvertor().Section(Pts1, Center, Nor, anAngle, Poles);
    Weigths.Init(1.);
    return;
  }
  // The ends must be set before exactCircle, which derives the middle poles next to them. The last
  // pole is Pts2 as given, not a point recomputed from the angle.
  Poles(Poles.Lower())       = Pts1;
  Poles(Poles.Upper())       = Pts2;
  Weigths(Weigths.Lower())   = 1.;
  Weigths(Weigths.Upper())   = 1.;
  const ArcData d = arcData(0, ns1, Nor, Pts1, Rayon, Center, anAngle);
  exactCircle(d, Poles, nullptr, nullptr, Weigths, nullptr, nullptr);
}

Standard_Boolean GeomFill::GetCircle(const Convert_ParameterisationType TConv, const gp_Vec& ns1,
                                     const gp_Vec& ns2, const gp_Vec& Dns1, const gp_Vec& Dns2, const gp_Vec& Nor,
                                     const gp_Vec& DNor, const gp_Pnt& Pts1, const gp_Pnt& Pts2,
                                     const gp_Vec& tang1, const gp_Vec& tang2, const Standard_Real Rayon,
                                     const Standard_Real DRayon, const gp_Pnt& Center, const gp_Vec& DCenter,
                                     TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                     TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths)
{
  Standard_Real       c, s, aDAngle, aD2Angle;
  const Standard_Real anAngle = openingAngle(ns1, ns2, Nor, c, s);
  // The null pointers ask for the first derivative only; aD2Angle comes back as 0 and is not used
  // here.
  angleDerivatives(c, s, ns1, ns2, Dns1, Dns2, Nor, DNor, nullptr, nullptr, nullptr, aDAngle, aD2Angle);

  const Standard_Integer L = Poles.Lower(), U = Poles.Upper();
  // End poles take the given points and tangents, and the end weights are constantly 1.
  // exactCircle relies on all of these, including the last weight derivative, which it does not
  // write.
  Poles(L)    = Pts1;
  Poles(U)    = Pts2;
  DPoles(L)   = tang1;
  DPoles(U)   = tang2;
  Weigths(L)  = Weigths(U) = 1.;
  DWeigths(L) = DWeigths(U) = 0.;

  if (TConv == Convert_QuasiAngular)
  {
    quasiAngularConvertor().Section(Pts1, tang1, Center, DCenter, Nor, DNor, anAngle, aDAngle, Poles, DPoles,
                                    Weigths, DWeigths);
    return Standard_True;
  }
  if (TConv == Convert_Polynomial)
  {
    polynomialConvertor().Section(Pts1, tang1, Center, DCenter, Nor, DNor, anAngle, aDAngle, Poles, DPoles);
    Weigths.Init(1.);
    DWeigths.Init(0.);
    return Standard_True;
  }
  // Order 1 makes exactCircle skip the second derivatives, so a null array for them is accepted.
  ArcData d = arcData(1, ns1, Nor, Pts1, Rayon, Center, anAngle);
  d.DN1     = Dns1;
  d.DNor    = DNor;
  d.DP1     = tang1;
  d.DR      = DRayon;
  d.DCenter = DCenter;
  d.DAngle  = aDAngle;
  exactCircle(d, Poles, &DPoles, nullptr, Weigths, &DWeigths, nullptr);
  return Standard_True;
}

Standard_Boolean GeomFill::GetCircle(
    const Convert_ParameterisationType TConv, const gp_Vec& ns1, const gp_Vec& ns2, const gp_Vec& Dns1,
    const gp_Vec& Dns2, const gp_Vec& D2ns1, const gp_Vec& D2ns2, const gp_Vec& Nor, const gp_Vec& DNor,
    const gp_Vec& D2Nor, const gp_Pnt& Pts1, const gp_Pnt& Pts2, const gp_Vec& tang1, const gp_Vec& tang2,
    const gp_Vec& Dtang1, const gp_Vec& Dtang2, const Standard_Real Rayon, const Standard_Real DRayon,
    const Standard_Real D2Rayon, const gp_Pnt& Center, const gp_Vec& DCenter, const gp_Vec& D2Center,
    TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
    TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths, TColStd_Array1OfReal& D2Weigths)
{
  Standard_Real       c, s, aDAngle, aD2Angle;
  const Standard_Real anAngle = openingAngle(ns1, ns2, Nor, c, s);
  // The three second derivatives go together, as angleDerivatives reads them all once the first is
  // not null.
  angleDerivatives(c, s, ns1, ns2, Dns1, Dns2, Nor, DNor, &D2ns1, &D2ns2, &D2Nor, aDAngle, aD2Angle);

  const Standard_Integer L = Poles.Lower(), U = Poles.Upper();
  Poles(L)     = Pts1;
  Poles(U)     = Pts2;
  DPoles(L)    = tang1;
  DPoles(U)    = tang2;
  // The second derivatives at the ends feed those of the neighbouring middle poles in exactCircle.
  D2Poles(L)   = Dtang1;
  D2Poles(U)   = Dtang2;
  Weigths(L)   = Weigths(U) = 1.;
  DWeigths(L)  = DWeigths(U) = 0.;
  D2Weigths(L) = D2Weigths(U) = 0.;

  if (TConv == Convert_QuasiAngular)
  {
    quasiAngularConvertor().Section(Pts1, tang1, Dtang1, Center, DCenter, D2Center, Nor, DNor, D2Nor, anAngle,
                                    aDAngle, aD2Angle, Poles, DPoles, D2Poles, Weigths, DWeigths, D2Weigths);
    return Standard_True;
  }
  if (TConv == Convert_Polynomial)
  {
    polynomialConvertor().Section(Pts1, tang1, Dtang1, Center, DCenter, D2Center, Nor, DNor, D2Nor, anAngle,
                                  aDAngle, aD2Angle, Poles, DPoles, D2Poles);
    Weigths.Init(1.);
    DWeigths.Init(0.);
    D2Weigths.Init(0.);
    return Standard_True;
  }
  // Order 2 reads each derivative member of the structure, so all of them are filled before the
  // call.
  ArcData d  = arcData(2, ns1, Nor, Pts1, Rayon, Center, anAngle);
  d.DN1      = Dns1;
  d.D2N1     = D2ns1;
  d.DNor     = DNor;
  d.D2Nor    = D2Nor;
  d.DP1      = tang1;
  d.D2P1     = Dtang1;
  d.DR       = DRayon;
  d.D2R      = D2Rayon;
  d.DCenter  = DCenter;
  d.D2Center = D2Center;
  d.DAngle   = aDAngle;
  d.D2Angle  = aD2Angle;
  exactCircle(d, Poles, &DPoles, &D2Poles, Weigths, &DWeigths, &D2Weigths);
  return Standard_True;
}

void GeomFill::GetMinimalWeights(const Convert_ParameterisationType TConv, const Standard_Real MinAng,
                                 const Standard_Real MaxAng, TColStd_Array1OfReal& Weigths)
{
  if (TConv == Convert_Polynomial)
  {
    Weigths.Init(1.);
    return;
  }
  // Weights do not depend on the radius, so a unit circle is enough.
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.);
  // Converts the arc from 0 to theAngle with the caller's parameterisation and reads its weights.
  // theW must have as many entries as the curve has poles.
  auto weightsOf = [&](const Standard_Real theAngle, TColStd_Array1OfReal& theW) {
    const Handle(Geom_BSplineCurve) aC = GeomConvert::CurveToBSplineCurve(
        new Geom_TrimmedCurve(aCircle, 0., theAngle, Standard_True, Standard_True), TConv);
    aC->Weights(theW);
  };
  weightsOf(MaxAng, Weigths);
  TColStd_Array1OfReal aW2(Weigths.Lower(), Weigths.Upper());
  // The lower bound keeps the smaller arc from collapsing to a null range, which cannot be
  // trimmed. The result keeps, pole by pole, the smaller weight of the two extreme arcs.
  weightsOf(std::max(Precision::PConfusion(), MinAng), aW2);
  for (Standard_Integer i = Weigths.Lower(); i <= Weigths.Upper(); i++)
    Weigths(i) = std::min(Weigths(i), aW2(i));
}

Standard_Real GeomFill::GetTolerance(const Convert_ParameterisationType TConv, const Standard_Real MinAng,
                                     const Standard_Real Radius, const Standard_Real AngularTol,
                                     const Standard_Real SpatialTol)
{
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), Radius);
  // The angle is held at 0.02 or more, so that a null MinAng still gives an arc to convert.
  const Handle(Geom_BSplineCurve) aC =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aCircle, 0., std::max(MinAng, 0.02)), TConv);
  // The first two poles lie along the start tangent, so d is the lever by which an angular error
  // there moves the second pole. For a quarter circle of radius 10 in one rational span d = 10;
  // with AngularTol 0.01 and SpatialTol 0.001 the result is 10.001 * 0.01 / 2 = 0.050005.
  const Standard_Real d = aC->Pole(1).Distance(aC->Pole(2));
  return (d + SpatialTol) * AngularTol / 2.;
}
