/*
 * Computes the derivative corrections that bring a surface into contact with a target, and the
 * target's derivatives rewritten in the surface's parameters. The calls build on each other:
 * FirstOrder sets Du and Dv, SecondOrder uses them to relate the two parametrisations, and
 * SecondOrderCorrections and ThirdOrder read its results. ThirdOrder also reuses the factorised
 * matrix, so it may run only after SecondOrder has returned true.
 */
#include <Plate_ContactGeometry.hxx>

Standard_Boolean Plate_ContactGeometry::UnitCross(const gp_XYZ& theA, const gp_XYZ& theB, gp_XYZ& theN)
{
  const gp_XYZ        aN   = theA.Crossed(theB);
  const Standard_Real aMod = aN.Modulus();
  // Parallel or very short vectors have no usable normal; theN is then left untouched.
  if (aMod < THE_LENGTH_TOL)
    return Standard_False;
  theN = aN / aMod;
  return Standard_True;
}

void Plate_ContactGeometry::FirstOrder(const Plate_D1& theS, const gp_XYZ& theNT, const gp_XYZ& theW,
                                       const Standard_Real theQ)
{
  // When theQ is 1 / (theNT . theW), the corrected slope loses its component along theNT. With
  // both vectors (0, 0, 1), theQ 1 and a slope (1, 0, 0.5), Du is (0, 0, -0.5) and the sum is (1,
  // 0, 0).
  Du = theW * (-theNT.Dot(theS.Du) * theQ);
  Dv = theW * (-theNT.Dot(theS.Dv) * theQ);
}

void Plate_ContactGeometry::PutFirstOrder(const gp_XY& thePoint, Plate_PinpointConstraint* theSlots) const
{
  theSlots[0] = Plate_PinpointConstraint(thePoint, Du, 1, 0);
  theSlots[1] = Plate_PinpointConstraint(thePoint, Dv, 0, 1);
}

void Plate_ContactGeometry::solve(const Standard_Real theB0, const Standard_Real theB1,
                                  Standard_Real& theX0, Standard_Real& theX1) const
{
  math_Vector aB(0, 1);
  aB(0) = theB0;
  aB(1) = theB1;
  // Solves in place, so aB holds the solution afterwards; the matrix must already have been
  // factorised by SecondOrder.
  myGauss->Solve(aB);
  theX0 = aB(0);
  theX1 = aB(1);
}

Standard_Boolean Plate_ContactGeometry::SecondOrder(const Plate_D1& theS, const Plate_D1& theT,
                                                    const Plate_D2& theT2)
{
  myAu = theS.Du + Du;
  myAv = theS.Dv + Dv;
  math_Matrix aM(0, 1, 0, 1);
  aM(0, 0) = myAu.Dot(theT.Du);
  aM(0, 1) = myAu.Dot(theT.Dv);
  aM(1, 0) = myAv.Dot(theT.Du);
  aM(1, 1) = myAv.Dot(theT.Dv);
  // Factorised once and kept for five right-hand sides: two here and three in ThirdOrder.
  myGauss.emplace(aM, 1.0e-20);
  if (!myGauss->IsDone())
    return Standard_False;
  // Expresses the corrected slopes in the target's: myAu = a Tu + b Tv and myAv = c Tu + d Tv when
  // they share a tangent plane. Tu = (2, 0, 0), Tv = (0, 1, 0) and myAu = (1, 0, 0), myAv = (0, 1,
  // 0) give a = 0.5, b = c = 0, d = 1, hence Ruu = 0.25 Tuu.
  solve(myAu.Dot(myAu), myAu.Dot(myAv), myA, myB);
  solve(myAv.Dot(myAu), myAv.Dot(myAv), myC, myD);
  const Standard_Real a = myA, b = myB, c = myC, d = myD;
  Ruu = theT2.Duu * (a * a) + theT2.Duv * (2.0 * a * b) + theT2.Dvv * (b * b);
  Ruv = theT2.Duu * (a * c) + theT2.Duv * (a * d + b * c) + theT2.Dvv * (b * d);
  Rvv = theT2.Duu * (c * c) + theT2.Duv * (2.0 * c * d) + theT2.Dvv * (d * d);
  return Standard_True;
}

Plate_D2 Plate_ContactGeometry::SecondOrderCorrections(const Plate_D2& theS2, const gp_XYZ& theNT,
                                                       const gp_XYZ& theW, const Standard_Real theQ) const
{
  // Only the gap along theNT is corrected; differences within the tangent plane are left for
  // ThirdOrder to absorb as a change of parameters.
  return Plate_D2(theW * (theNT.Dot(Ruu - theS2.Duu) * theQ), theW * (theNT.Dot(Ruv - theS2.Duv) * theQ),
                  theW * (theNT.Dot(Rvv - theS2.Dvv) * theQ));
}

void Plate_ContactGeometry::PutSecondOrder(const gp_XY& thePoint, const Plate_D2& theV,
                                           Plate_PinpointConstraint* theSlots)
{
  theSlots[0] = Plate_PinpointConstraint(thePoint, theV.Duu, 2, 0);
  theSlots[1] = Plate_PinpointConstraint(thePoint, theV.Duv, 1, 1);
  theSlots[2] = Plate_PinpointConstraint(thePoint, theV.Dvv, 0, 2);
}

void Plate_ContactGeometry::ThirdOrder(const Plate_D2& theB, const Plate_D2& theT2, const Plate_D3& theT3)
{
  Standard_Real euu, fuu, euv, fuv, evv, fvv;
  const gp_XYZ  aDuu = theB.Duu - Ruu;
  const gp_XYZ  aDuv = theB.Duv - Ruv;
  const gp_XYZ  aDvv = theB.Dvv - Rvv;
  // The pairs e and f are the second derivatives of the parameter change, read from what theB has
  // beyond the R terms.
  solve(aDuu.Dot(myAu), aDuu.Dot(myAv), euu, fuu);
  solve(aDuv.Dot(myAu), aDuv.Dot(myAv), euv, fuv);
  solve(aDvv.Dot(myAu), aDvv.Dot(myAv), evv, fvv);
  const Standard_Real a = myA, b = myB, c = myC, d = myD;
  const gp_XYZ &Tuu = theT2.Duu, &Tuv = theT2.Duv, &Tvv = theT2.Dvv;
  const gp_XYZ &Tuuu = theT3.Duuu, &Tuuv = theT3.Duuv, &Tuvv = theT3.Duvv, &Tvvv = theT3.Dvvv;
  // Chain rule of third order, without the terms in the target's first derivatives. For a = 2, b =
  // 0, euu = 1, fuu = 0 it gives 8 Tuuu + 6 Tuu.
  Ruuu = Tuuu * (a * a * a) + Tuuv * (3.0 * a * a * b) + Tuvv * (3.0 * a * b * b) + Tvvv * (b * b * b)
         + Tuu * (3.0 * a * euu) + Tuv * (3.0 * (a * fuu + b * euu)) + Tvv * (3.0 * b * fuu);
  Ruuv = Tuuu * (a * a * c) + Tuuv * (a * a * d + 2.0 * a * b * c) + Tuvv * (b * b * c + 2.0 * a * b * d)
         + Tvvv * (b * b * d) + Tuu * (2.0 * a * euv + c * euu)
         + Tuv * (2.0 * (a * fuv + b * euv) + c * fuu + d * euu) + Tvv * (2.0 * b * fuv + d * fuu);
  Ruvv = Tuuu * (a * c * c) + Tuuv * (b * c * c + 2.0 * a * c * d) + Tuvv * (a * d * d + 2.0 * b * c * d)
         + Tvvv * (b * d * d) + Tuu * (a * evv + 2.0 * c * euv)
         + Tuv * (2.0 * (c * fuv + d * euv) + a * fvv + b * evv) + Tvv * (2.0 * d * fuv + b * fvv);
  Rvvv = Tuuu * (c * c * c) + Tuuv * (3.0 * c * c * d) + Tuvv * (3.0 * c * d * d) + Tvvv * (d * d * d)
         + Tuu * (3.0 * c * evv) + Tuv * (3.0 * (c * fvv + d * evv)) + Tvv * (3.0 * d * fvv);
}
