/*
 * Stores a conic arc as the coefficients of A x^2 + B xy + C y^2 + D x + E y + F = 0 in a plane of
 * constant Z, and derives its kind and geometry on demand. The form number gives the kind (1
 * ellipse, 2 hyperbola, 3 parabola), and 0 leaves the decision to the coefficients.
 * ComputedDefinition branches on that kind, Definition lifts its result into space and
 * TransformedDefinition then applies the location.
 */
#include <IGESGeom_ConicArc.hxx>

#include <IGESGeom_ToolHelpers.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESGeom_ConicArc, IGESData_IGESEntity)

namespace {
// A unit eigenvector of the symmetric matrix [[A, b], [b, C]] for the
// eigenvalue theLambda; (1, 0) when the matrix is a multiple of the
// identity.
gp_XY eigenVector(const Standard_Real A, const Standard_Real b, const Standard_Real C, const Standard_Real theLambda)
{
  // Of the two forms of the eigenvector, the longer is the better
  // conditioned.
  const gp_XY         aFirst(b, theLambda - A);
  // Each form solves one row of the eigenvector equation, and one of them can vanish: A = 0.25, b
  // = 0, C = 1 and eigenvalue 0.25 give (0, 0) and (-0.75, 0).
  const gp_XY         aSecond(theLambda - C, b);
  const gp_XY&        aVec  = aFirst.SquareModulus() >= aSecond.SquareModulus() ? aFirst : aSecond;
  const Standard_Real aNorm = aVec.Modulus();
  // Written as a negated comparison so that a NaN length takes the fallback too, not just a zero
  // one.
  if (!(aNorm > 0.0) || !std::isfinite(aNorm))
    return gp_XY(1.0, 0.0);
  return aVec / aNorm;
}
} // namespace

IGESGeom_ConicArc::IGESGeom_ConicArc()
    : myA(0.0)
    , myB(0.0)
    , myC(0.0)
    , myD(0.0)
    , myE(0.0)
    , myF(0.0)
    , myZT(0.0)
    , myStart(0.0, 0.0)
    , myEnd(0.0, 0.0)
{}

void IGESGeom_ConicArc::Init(const Standard_Real A,
                             const Standard_Real B,
                             const Standard_Real C,
                             const Standard_Real D,
                             const Standard_Real E,
                             const Standard_Real F,
                             const Standard_Real theZT,
                             const gp_XY&        theStart,
                             const gp_XY&        theEnd)
{
  myA                          = A;
  myB                          = B;
  myC                          = C;
  myD                          = D;
  myE                          = E;
  myF                          = F;
  myZT                         = theZT;
  myStart                      = theStart;
  myEnd                        = theEnd;
  const Standard_Integer aForm = FormNumber();
  // A nonzero form set beforehand is kept even if the coefficients say otherwise; OwnCorrect is
  // what brings the two into line.
  InitTypeAndForm(104, aForm != 0 ? aForm : ComputedFormNumber());
}

// Returns true when the form number was changed. For x^2 - y = 0 stored with form 1, the form
// becomes 3 and a second call returns false.
Standard_Boolean IGESGeom_ConicArc::OwnCorrect()
{
  const Standard_Integer aForm = ComputedFormNumber();
  if (aForm == FormNumber())
    return Standard_False;
  InitTypeAndForm(104, aForm);
  return Standard_True;
}

Standard_Integer IGESGeom_ConicArc::ComputedFormNumber() const
{
  const Standard_Real anEps = (1.e-8 * 1.e-8) * (1.e-8 * 1.e-8);
  // Determinant of the symmetric 3x3 matrix of the whole equation; it is zero when the conic
  // degenerates, for example into a pair of lines.
  const Standard_Real aQ1   = myA * (myC * myF - myE * myE / 4.0) + myB / 2.0 * (myE * myD / 4.0 - myB * myF / 2.0) +
                            myD / 2.0 * (myB * myE / 4.0 - myC * myD / 2.0);
  const Standard_Real aQ2 = myA * myC - myB * myB / 4.0;
  const Standard_Real aQ3 = myA + myC;
  // The product is negative just for a real ellipse: x^2 + y^2 - 1 = 0 gives -1 * 2, while x^2 +
  // y^2 + 1 = 0, which has no points, gives 1 * 2 and ends as 0. Negating the equation flips both
  // factors, so the result does not change.
  if (aQ2 > anEps && aQ1 * aQ3 < 0.0)
    return 1;
  if (aQ2 < -anEps && std::fabs(aQ1) > anEps)
    return 2;
  if (std::fabs(aQ2) <= anEps && std::fabs(aQ1) > anEps)
    return 3;
  return 0;
}

// The stored form wins over the coefficients, so the IsFrom tests and the branches of
// ComputedDefinition follow a declared form.
Standard_Integer IGESGeom_ConicArc::kind() const
{
  const Standard_Integer aForm = FormNumber();
  return aForm != 0 ? aForm : ComputedFormNumber();
}

void IGESGeom_ConicArc::Equation(
    Standard_Real& A, Standard_Real& B, Standard_Real& C, Standard_Real& D, Standard_Real& E, Standard_Real& F) const
{
  A = myA;
  B = myB;
  C = myC;
  D = myD;
  E = myE;
  F = myF;
}

gp_Pnt IGESGeom_ConicArc::TransformedStartPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myStart, myZT));
}

gp_Pnt IGESGeom_ConicArc::TransformedEndPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myEnd, myZT));
}

Standard_Boolean IGESGeom_ConicArc::IsFromEllipse() const { return kind() == 1; }

Standard_Boolean IGESGeom_ConicArc::IsFromHyperbola() const { return kind() == 2; }

Standard_Boolean IGESGeom_ConicArc::IsFromParabola() const { return kind() == 3; }

// The comparison is exact, without a tolerance: ends that differ by a rounding error make an open
// arc.
Standard_Boolean IGESGeom_ConicArc::IsClosed() const { return myStart.X() == myEnd.X() && myStart.Y() == myEnd.Y(); }

gp_Dir IGESGeom_ConicArc::Axis() const { return gp_Dir(0.0, 0.0, 1.0); }

gp_Dir IGESGeom_ConicArc::TransformedAxis() const
{
  return gp_Dir(IGESGeom_ToolHelpers::TransformedVector(*this, gp_XYZ(0.0, 0.0, 1.0)));
}

// For a parabola the centre is the vertex, the axis points to the open side and both radii are
// equal. Otherwise theRMax is the semi-axis along the main axis and theRMin the other one.
void IGESGeom_ConicArc::ComputedDefinition(Standard_Real& theXCen,
                                           Standard_Real& theYCen,
                                           Standard_Real& theXAx,
                                           Standard_Real& theYAx,
                                           Standard_Real& theRMin,
                                           Standard_Real& theRMax) const
{
  const Standard_Real aTol = 1.e-8;
  if (IsFromParabola())
  {
    // In the frame of the null eigenvector u and of the other one, v (of
    // eigenvalue lambda = A + C, made positive by the sign of the whole
    // equation), the point s u + w v lies on the conic when
    // lambda w^2 + g s + h w + F = 0, g and h being (D, E).u and (D, E).v.
    const Standard_Real aSign = (myA + myC) < 0.0 ? -1.0 : 1.0;
    const Standard_Real A = aSign * myA, b = aSign * myB / 2.0, C = aSign * myC;
    const Standard_Real D = aSign * myD, E = aSign * myE, F = aSign * myF;
    const Standard_Real aLambda = A + C;
    gp_XY               anU     = eigenVector(A, b, C, 0.0);
    // The parabola opens towards -(D, E).u.
    if (anU.X() * D + anU.Y() * E > 0.0)
      anU.Reverse();
    const gp_XY         aV(-anU.Y(), anU.X());
    // After the reversal above, aG is negative for a parabola, which is why s grows along u. For
    // x^2 - y = 0, u becomes (0, 1), aG is -1 and aH is 0.
    const Standard_Real aG  = anU.X() * D + anU.Y() * E;
    const Standard_Real aH  = aV.X() * D + aV.Y() * E;
    // The vertex is where the quadratic in w has its extremum; s then follows from the equation.
    const Standard_Real aW0 = -aH / (2.0 * aLambda);
    const Standard_Real aS0 = -(aLambda * aW0 * aW0 + aH * aW0 + F) / aG;
    theXCen                 = aS0 * anU.X() + aW0 * aV.X();
    theYCen                 = aS0 * anU.Y() + aW0 * aV.Y();
    theXAx                  = anU.X();
    theYAx                  = anU.Y();
    // Measured from the vertex, the curve is w^2 = 2 r s with r this value: 0.5 for x^2 - y = 0.
    theRMin = theRMax = std::fabs(aG) / (2.0 * aLambda);
    return;
  }

  const Standard_Real b = myB / 2.0, d = myD / 2.0, e = myE / 2.0;
  const Standard_Real aDet3    = myA * myC * myF + 2.0 * b * d * e - myC * d * d - myA * e * e - b * b * myF;
  const Standard_Real aDet2    = myA * myC - b * b;
  // The centre is the point where both partial derivatives of the equation vanish, solved by
  // Cramer's rule.
  theXCen                      = (b * e - myC * d) / aDet2;
  theYCen                      = (b * d - myA * e) / aDet2;
  const Standard_Real aR       = std::sqrt((myA - myC) * (myA - myC) + 4.0 * b * b);
  const Standard_Real aLambda1 = (myA + myC + aR) / 2.0;
  const Standard_Real aLambda2 = (myA + myC - aR) / 2.0;
  // Moved to the centre and turned to the eigen-directions, the equation is x^2 / aR1 + y^2 / aR2
  // = 1, so these are signed squared semi-axes.
  const Standard_Real aR1      = -aDet3 / (aLambda1 * aDet2);
  const Standard_Real aR2      = -aDet3 / (aLambda2 * aDet2);
  // The main axis lies along the eigen-direction of the larger squared
  // semi-axis (ellipse) or of the positive one (hyperbola).
  Standard_Boolean aMainIsFirst;
  if (IsFromEllipse())
  {
    // For 0.25 x^2 + y^2 - 1 = 0 the eigenvalues are 1 and 0.25, the squares 1 and 4, so theRMin
    // is 1, theRMax is 2 and the axis belongs to aLambda2.
    aMainIsFirst = aR1 >= aR2;
    theRMin      = std::sqrt(std::min(aR1, aR2));
    theRMax      = std::sqrt(std::max(aR1, aR2));
  }
  else
  {
    // r1 and r2 have opposite signs: the negative one belongs to the
    // conjugate axis.
    aMainIsFirst = !(aR1 < 0.0);
    // theRMax can be the smaller one here: x^2 - 0.25 y^2 - 1 = 0 has squares 1 and -4, hence
    // theRMax 1 and theRMin 2.
    theRMin      = std::sqrt(aMainIsFirst ? -aR2 : -aR1);
    theRMax      = std::sqrt(aMainIsFirst ? aR1 : aR2);
  }
  // Equal eigenvalues, as for a circle, leave no preferred direction, so X is taken. Otherwise the
  // sign of the axis is whatever eigenVector yields.
  const gp_XY anAxis = aR < aTol ? gp_XY(1.0, 0.0) : eigenVector(myA, b, myC, aMainIsFirst ? aLambda1 : aLambda2);
  theXAx             = anAxis.X();
  theYAx             = anAxis.Y();
}

void IGESGeom_ConicArc::Definition(gp_Pnt&        theCenter,
                                   gp_Dir&        theMainAxis,
                                   Standard_Real& theRMin,
                                   Standard_Real& theRMax) const
{
  Standard_Real aX = 0.0, aY = 0.0, anAX = 1.0, anAY = 0.0;
  ComputedDefinition(aX, aY, anAX, anAY, theRMin, theRMax);
  theCenter.SetCoord(aX, aY, myZT);
  theMainAxis = gp_Dir(anAX, anAY, 0.0);
}

void IGESGeom_ConicArc::TransformedDefinition(gp_Pnt&        theCenter,
                                              gp_Dir&        theMainAxis,
                                              Standard_Real& theRMin,
                                              Standard_Real& theRMax) const
{
  Definition(theCenter, theMainAxis, theRMin, theRMax);
  if (!HasTransf())
    return;
  // Only the centre and the axis are moved; the radii stay as Definition computed them. gp_Dir
  // brings the moved axis back to unit length.
  theCenter   = gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, theCenter.XYZ()));
  theMainAxis = gp_Dir(IGESGeom_ToolHelpers::TransformedVector(*this, theMainAxis.XYZ()));
}
