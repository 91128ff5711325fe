/*
 * Builds the arc symmetrically about its middle direction V1, with V2 = Dir ^ V1 as second axis,
 * from two polynomials in s = b t, t in [-1, 1]: p = 1 + a s^2 and q = s (1 + e s^2). The
 * numerators p^2 - q^2 and 2 p q over the weight p^2 + q^2 give a point of the unit circle
 * whatever a is. shape finds a, and fillValue writes the power coefficients and turns them into
 * poles through B. The derivative forms do the same with firstTable and secondTable, while turn
 * supplies the derivatives of the moving frame.
 */
#include <GeomFill_QuasiAngularConvertor.hxx>

#include <Convert_CompPolynomialToPoles.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <gp_Mat.hxx>

#include <cmath>

namespace
{
constexpr Standard_Real THE_SMALL = 1.e-6;

inline gp_Vec planar(const gp_Vec& A, const gp_Vec& B, const Standard_Real x, const Standard_Real y)
{
  return x * A + y * B;
}

inline gp_Vec times(const gp_Mat& M, const gp_Vec& V)
{
  return gp_Vec(M * V.XYZ());
}

//! Alpha and its first two derivatives from beta = angle / 4 and its
//! derivatives; Order 0, 1 or 2 says how many are wanted.
void shape(const Standard_Real b, const Standard_Real db, const Standard_Real d2b, const Standard_Integer Order,
           Standard_Real& a, Standard_Real& da, Standard_Real& d2a)
{
  da = d2a = 0.;
  // The general form below divides by zero at b = 0, and T - b loses its significant digits near
  // it. The quotient used here has a denominator of at least 1.
  if (std::abs(b) < THE_SMALL)
  {
    // The rational small-angle form.
    const Standard_Real k = Order < 2 ? 2. / 105. : -2. / 21.;
    const Standard_Real n = 0.2 + k * b * b, d = 1. + 0.2 * b * b;
    // s is minus the derivative of a with respect to b^2, hence da = -s * 2 b db.
    const Standard_Real s = (k * d - 0.2 * n) / (d * d);
    a                     = -n / d;
    da                    = -2. * b * db * s;
    if (Order == 2)
      d2a = 2. * s * (db * db + b * d2b - 2. * b * db * db);
    return;
  }
  const Standard_Real b3 = b * b * b;
  // The angle from V1 is 2 atan(q / p), so a is chosen to make q / p = tan(b) at t = 1, which puts
  // the end at half the opening angle. Solving b (1 + (a + 1/3) b^2) = tan(b) (1 + a b^2) gives a
  // = -1 / b^2 + b / (3 (tan(b) - b)). For a half circle b = pi/4, a is about -0.401 and p and q
  // are both about 0.7525: x is 0 and y equals w, 90 degrees from V1.
  a                      = -1. / (b * b);
  da                     = 2. * db / b3;
  d2a                    = (2. * d2b - 6. * db * db / b) / b3;
  // Near b = pi/2, a full turn, the tangent grows without bound and the second term tends to 0, so
  // it is dropped. With a = -1 / b^2 alone, p is 0 at t = 1 and the end falls opposite V1, where a
  // full circle closes.
  if (M_PI / 2. - b > THE_SMALL)
  {
    const Standard_Real T = std::tan(b), dT = db * (1. + T * T), d2T = d2b * (1. + T * T) + 2. * db * T * dT;
    // N1 is the numerator of the derivative of b / D once the b db terms cancel, and N2 is the
    // derivative of N1. The derivative of D is db T^2, which supplies the last factor in d2a.
    const Standard_Real D = T - b, N1 = db * T - b * dT, N2 = d2b * T - b * d2T;
    a += b / (3. * D);
    da += N1 / (3. * D * D);
    d2a += (N2 - 2. * N1 * db * T * T / D) / (3. * D * D);
  }
}

//! Power-basis coefficients of the order-1 derivatives of the numerators
//! and weight (entries 1..7, zero where the value table is constant).
void firstTable(const Standard_Real b, const Standard_Real db, const Standard_Real a, const Standard_Real da,
                Standard_Real DVx[7], Standard_Real DVy[7], Standard_Real DVw[7])
{
  // e stays 1/3 above a, so da also serves as its derivative. Entry k belongs to t^k; entry 0
  // stays zero because the constant terms are fixed at 1, 0 and 1.
  const Standard_Real e = 1. / 3. + a, b2 = b * b, b3 = b2 * b, b4 = b3 * b, b5 = b4 * b, b6 = b5 * b;
  for (Standard_Integer k = 0; k < 7; k++)
    DVx[k] = DVy[k] = DVw[k] = 0.;
  DVy[1] = 2. * db;
  DVx[2] = 2. * (b * db * (2. * a - 1.) + da * b2);
  DVw[2] = 2. * b * (db * (1. + 2. * a) + b * da);
  DVy[3] = 6. * b2 * db * (a + e) + 4. * b3 * da;
  DVx[4] = 4. * b3 * db * (a * a - 2. * e) + 2. * b4 * da * (a - 1.);
  DVw[4] = 2. * b3 * (2. * db * (2. * e + a * a) + b * da * (a + 1.));
  DVy[5] = 10. * b4 * db * a * e + 2. * b5 * da * (a + e);
  DVx[6] = -6. * b5 * db * e * e - 2. * b6 * da * e;
  DVw[6] = 2. * b5 * e * (3. * db * e + b * da);
}

//! Second derivatives of the same coefficients, differentiated from the
//! first-derivative table (e' = alpha').
void secondTable(const Standard_Real b, const Standard_Real db, const Standard_Real d2b, const Standard_Real a,
                 const Standard_Real da, const Standard_Real d2a, Standard_Real D2Vx[7], Standard_Real D2Vy[7],
                 Standard_Real D2Vw[7])
{
  const Standard_Real e = 1. / 3. + a, b2 = b * b, b3 = b2 * b, b4 = b3 * b, b5 = b4 * b, b6 = b5 * b;
  const Standard_Real db2 = db * db, da2 = da * da;
  for (Standard_Integer k = 0; k < 7; k++)
    D2Vx[k] = D2Vy[k] = D2Vw[k] = 0.;
  D2Vy[1] = 2. * d2b;
  // The mixed terms come once from each half of the first derivative: in this entry 4 b db da
  // arises twice, giving the 2 * 4 b db da written here.
  D2Vx[2] = 2. * ((db2 + b * d2b) * (2. * a - 1.) + 4. * b * db * da + d2a * b2);
  D2Vw[2] = 2. * ((db2 + b * d2b) * (2. * a + 1.) + 4. * b * db * da + d2a * b2);
  D2Vy[3] = 6. * (a + e) * (2. * b * db2 + b2 * d2b) + 24. * b2 * db * da + 4. * b3 * d2a;
  D2Vx[4] = 4. * (a * a - 2. * e) * (3. * b2 * db2 + b3 * d2b) + 16. * b3 * db * da * (a - 1.)
            + 2. * b4 * (d2a * (a - 1.) + da2);
  D2Vw[4] = 4. * (a * a + 2. * e) * (3. * b2 * db2 + b3 * d2b) + 16. * b3 * db * da * (a + 1.)
            + 2. * b4 * (d2a * (a + 1.) + da2);
  D2Vy[5] = 10. * a * e * (4. * b3 * db2 + b4 * d2b) + 20. * b4 * db * da * (a + e)
            + 2. * b5 * (d2a * (a + e) + 2. * da2);
  D2Vx[6] = -6. * e * e * (5. * b4 * db2 + b5 * d2b) - 24. * b5 * db * da * e - 2. * b6 * (d2a * e + da2);
  // The t^6 coefficients of x and w are -b^6 e^2 and b^6 e^2, so their derivatives are opposite
  // too.
  D2Vw[6] = -D2Vx[6];
}

//! P(i) = sum over k of B(i, k) V(k).
void product(const math_Matrix& B, const Standard_Real V[7], Standard_Real P[7])
{
  for (Standard_Integer i = 0; i < 7; i++)
  {
    Standard_Real s = 0.;
    // B counts from 1 and the coefficient arrays from 0, hence the shifts.
    for (Standard_Integer k = 0; k < 7; k++)
      s += B(i + 1, k + 1) * V[k];
    P[i] = s;
  }
}

//! The rotation by theta about the axis with its first two derivatives.
struct Turn
{
  // turn computes D2Rot only for Order 2.
  gp_Mat Rot, DRot, D2Rot;
};

// The derivatives come from differentiating R = I + sin(th) K + (1 - cos(th)) K^2, where K is the
// cross-product matrix of Dir. That form holds for a unit Dir, so DRot and D2Rot match Rot only
// when the axis has length 1.
Turn turn(const gp_Vec& Dir, const gp_Vec& DDir, const gp_Vec& D2Dir, const Standard_Real th,
          const Standard_Real dth, const Standard_Real d2th, const Standard_Integer Order)
{
  Turn t;
  t.Rot.SetRotation(Dir.XYZ(), th);
  gp_Mat K, DK, D2K;
  K.SetCross(Dir.XYZ());
  DK.SetCross(DDir.XYZ());
  const Standard_Real S = std::sin(th), C = std::cos(th);
  // K and DK need not commute, so the derivative of K^2 is the sum of both products, not 2 K DK.
  const gp_Mat        K2 = K * K, KK1 = DK * K + K * DK;
  t.DRot                 = (K2 * S + K * C) * dth + DK * S + KK1 * (1. - C);
  if (Order == 2)
  {
    D2K.SetCross(D2Dir.XYZ());
    // The doubled KK1 and DK terms are the mixed ones: each arises once from the turning axis and
    // once from the changing angle.
    t.D2Rot = (K2 * S + K * C) * d2th + ((K2 * C - K * S) * dth + KK1 * (2. * S) + DK * (2. * C)) * dth
              + (D2K * K + K * D2K + DK * DK * 2.) * (1. - C) + D2K * S;
  }
  return t;
}
} // namespace

GeomFill_QuasiAngularConvertor::GeomFill_QuasiAngularConvertor()
    : myInit(Standard_False),
      B(1, 7, 1, 7),
      Px(1, 7),
      Py(1, 7),
      W(1, 7),
      Vx(1, 7),
      Vy(1, 7),
      Vw(1, 7)
{
}

void GeomFill_QuasiAngularConvertor::Init()
{
  if (myInit)
    return;
  // The identity coefficients describe a curve in 7 dimensions whose coordinate j is t^(j-1), so
  // pole i of the converted curve is row i of B. Column 2, for t itself, runs -1, -2/3, -1/3, 0,
  // 1/3, 2/3, 1.
  TColStd_Array1OfReal aCoeffs(1, 49);
  aCoeffs.Init(0.);
  for (Standard_Integer j = 1; j <= 7; j++)
    aCoeffs((j - 1) * 7 + j) = 1.;
  TColStd_Array1OfReal anInter(1, 2), aTrue(1, 2);
  anInter(1) = aTrue(1) = -1.;
  anInter(2) = aTrue(2) = 1.;
  Convert_CompPolynomialToPoles aConv(7, 6, 6, aCoeffs, anInter, aTrue);
  Handle(TColStd_HArray2OfReal) aPoles;
  aConv.Poles(aPoles);
  for (Standard_Integer i = 1; i <= 7; i++)
    for (Standard_Integer j = 1; j <= 7; j++)
    {
      Standard_Real b = aPoles->Value(i, j);
      // The first and last rows hold powers of -1 and 1. Removing their rounding error makes the
      // end poles plain signed sums of the coefficients.
      if (std::abs(b - 1.) < 1.e-9)
        b = 1.;
      else if (std::abs(b + 1.) < 1.e-9)
        b = -1.;
      B(i, j) = b;
    }
  // These are the entries that fillValue leaves alone: the constant terms, and the zeros that
  // follow from x and w being even in t and y being odd.
  Vx.Init(0.);
  Vy.Init(0.);
  Vw.Init(0.);
  Vx(1)  = 1.;
  Vw(1)  = 1.;
  myInit = Standard_True;
}

void GeomFill_QuasiAngularConvertor::fillValue(const Standard_Real b, const Standard_Real a)
{
  // Entry k holds the coefficient of t^(k-1) in the expanded products; Vy(4), for example, is the
  // t^3 term of 2 p q, 2 b^3 (e + a).
  const Standard_Real e = 1. / 3. + a, b2 = b * b, b3 = b2 * b, b4 = b3 * b;
  Vx(3) = b2 * (2. * a - 1.);
  Vw(3) = b2 * (1. + 2. * a);
  Vy(2) = 2. * b;
  Vy(4) = 2. * b3 * (e + a);
  Vx(5) = b4 * (a * a - 2. * e);
  Vw(5) = b4 * (2. * e + a * a);
  Vy(6) = 2. * b4 * b * a * e;
  Vx(7) = -b4 * b2 * e * e;
  Vw(7) = b4 * b2 * e * e;
  // The results are homogeneous coordinates, so each Section divides Px and Py by W.
  Px.Multiply(B, Vx);
  Py.Multiply(B, Vy);
  W.Multiply(B, Vw);
}

void GeomFill_QuasiAngularConvertor::Section(const gp_Pnt& FirstPnt, const gp_Pnt& Center, const gp_Vec& Dir,
                                             const Standard_Real Angle, TColgp_Array1OfPnt& Poles,
                                             TColStd_Array1OfReal& Weights)
{
  // Half the opening angle turns the first radius to the middle of the arc. The segment spans the
  // same angle on either side, so t = -1 leads back to FirstPnt.
  gp_Mat aRot;
  aRot.SetRotation(Dir.XYZ(), Angle / 2.);
  const gp_Vec  V1 = times(aRot, gp_Vec(Center, FirstPnt));
  const gp_Vec  V2 = Dir ^ V1;
  Standard_Real a, da, d2a;
  shape(Angle / 4., 0., 0., 0, a, da, d2a);
  fillValue(Angle / 4., a);
  for (Standard_Integer i = 1; i <= 7; i++)
  {
    Poles(i)   = Center.Translated(planar(V1, V2, Px(i) / W(i), Py(i) / W(i)));
    Weights(i) = W(i);
  }
}

void GeomFill_QuasiAngularConvertor::Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt,
                                             const gp_Pnt& Center, const gp_Vec& DCenter, const gp_Vec& Dir,
                                             const gp_Vec& DDir, const Standard_Real Angle,
                                             const Standard_Real DAngle, TColgp_Array1OfPnt& Poles,
                                             TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weights,
                                             TColStd_Array1OfReal& DWeights)
{
  const Turn    t = turn(Dir, DDir, gp_Vec(), Angle / 2., DAngle / 2., 0., 1);
  const gp_Vec  V1u(Center, FirstPnt), DV1u = DFirstPnt - DCenter;
  // V1 is the rotation applied to the first radius and both vary with the sweep, so the product
  // rule gives two terms.
  const gp_Vec  V1 = times(t.Rot, V1u), DV1 = times(t.Rot, DV1u) + times(t.DRot, V1u);
  const gp_Vec  V2 = Dir ^ V1, DV2 = (DDir ^ V1) + (Dir ^ DV1);
  const Standard_Real b = Angle / 4., db = DAngle / 4.;
  Standard_Real a, da, d2a;
  shape(b, db, 0., 1, a, da, d2a);
  fillValue(b, a);
  Standard_Real DVx[7], DVy[7], DVw[7], DPx[7], DPy[7], DW[7];
  firstTable(b, db, a, da, DVx, DVy, DVw);
  product(B, DVx, DPx);
  product(B, DVy, DPy);
  product(B, DVw, DW);
  for (Standard_Integer i = 1; i <= 7; i++)
  {
    const Standard_Real w = W(i), x = Px(i) / w, y = Py(i) / w, r1 = DW[i - 1] / w;
    // Quotient rule for x = Px / W: x' = Px' / W - (W' / W) x, and likewise for y.
    const Standard_Real qx = DPx[i - 1] / w - r1 * x, qy = DPy[i - 1] / w - r1 * y;
    Poles(i)    = Center.Translated(planar(V1, V2, x, y));
    // A pole is Center + x V1 + y V2; the terms are the moving frame, the moving coordinates and
    // the moving centre.
    DPoles(i)   = planar(DV1, DV2, x, y) + planar(V1, V2, qx, qy) + DCenter;
    Weights(i)  = w;
    DWeights(i) = DW[i - 1];
  }
}

void GeomFill_QuasiAngularConvertor::Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt,
                                             const gp_Vec& D2FirstPnt, const gp_Pnt& Center, const gp_Vec& DCenter,
                                             const gp_Vec& D2Center, const gp_Vec& Dir, const gp_Vec& DDir,
                                             const gp_Vec& D2Dir, const Standard_Real Angle,
                                             const Standard_Real DAngle, const Standard_Real D2Angle,
                                             TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                             TColgp_Array1OfVec& D2Poles, TColStd_Array1OfReal& Weights,
                                             TColStd_Array1OfReal& DWeights, TColStd_Array1OfReal& D2Weights)
{
  const Turn   t = turn(Dir, DDir, D2Dir, Angle / 2., DAngle / 2., D2Angle / 2., 2);
  const gp_Vec V1u(Center, FirstPnt), DV1u = DFirstPnt - DCenter, D2V1u = D2FirstPnt - D2Center;
  const gp_Vec V1  = times(t.Rot, V1u);
  const gp_Vec DV1 = times(t.Rot, DV1u) + times(t.DRot, V1u);
  // Second-order product rule: the mixed term counts twice, here and in D2V2.
  const gp_Vec D2V1 = times(t.Rot, D2V1u) + 2. * times(t.DRot, DV1u) + times(t.D2Rot, V1u);
  const gp_Vec V2 = Dir ^ V1, DV2 = (DDir ^ V1) + (Dir ^ DV1);
  const gp_Vec D2V2 = 2. * (DDir ^ DV1) + (D2Dir ^ V1) + (Dir ^ D2V1);
  const Standard_Real b = Angle / 4., db = DAngle / 4., d2b = D2Angle / 4.;
  Standard_Real       a, da, d2a;
  shape(b, db, d2b, 2, a, da, d2a);
  fillValue(b, a);
  Standard_Real DVx[7], DVy[7], DVw[7], DPx[7], DPy[7], DW[7];
  Standard_Real D2Vx[7], D2Vy[7], D2Vw[7], D2Px[7], D2Py[7], D2W[7];
  firstTable(b, db, a, da, DVx, DVy, DVw);
  secondTable(b, db, d2b, a, da, d2a, D2Vx, D2Vy, D2Vw);
  product(B, DVx, DPx);
  product(B, DVy, DPy);
  product(B, DVw, DW);
  product(B, D2Vx, D2Px);
  product(B, D2Vy, D2Py);
  product(B, D2Vw, D2W);
  for (Standard_Integer i = 1; i <= 7; i++)
  {
    const Standard_Real w = W(i), x = Px(i) / w, y = Py(i) / w;
    const Standard_Real r1 = DW[i - 1] / w, r2 = D2W[i - 1] / w;
    const Standard_Real dx = DPx[i - 1] / w, dy = DPy[i - 1] / w;
    const Standard_Real qx = dx - r1 * x, qy = dy - r1 * y;
    // Second derivative of Px / W. dx is Px' / W, not yet the derivative of x; that is qx, which
    // the pole formula uses.
    const Standard_Real rx = D2Px[i - 1] / w - 2. * r1 * dx + (2. * r1 * r1 - r2) * x;
    const Standard_Real ry = D2Py[i - 1] / w - 2. * r1 * dy + (2. * r1 * r1 - r2) * y;
    Poles(i)     = Center.Translated(planar(V1, V2, x, y));
    DPoles(i)    = planar(DV1, DV2, x, y) + planar(V1, V2, qx, qy) + DCenter;
    // The middle term pairs the first derivatives of frame and coordinates, hence its factor 2.
    D2Poles(i)   = planar(D2V1, D2V2, x, y) + 2. * planar(DV1, DV2, qx, qy) + planar(V1, V2, rx, ry) + D2Center;
    Weights(i)   = w;
    DWeights(i)  = DW[i - 1];
    D2Weights(i) = D2W[i - 1];
  }
}
