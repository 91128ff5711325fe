/*
 * Turns a vector of minimisation variables into an energy value, gradient and Hessian. Each
 * evaluation rewrites the poles, lets the subclass integrate into a flat value vector over all
 * pole coordinates, then reduces that vector to the variables by the chain rule. The reduction
 * depends on the lambdas saved by the pole update, so the order poles, Compute, Gradient1,
 * Hessian1 has to be kept. The shared helpers for the sliding limits and the Gauss integration
 * close the file.
 */
#include <FairCurve_Energy.hxx>

#include <math_GaussSetIntegration.hxx>
#include <math_IntegerVector.hxx>

// A constraint of order k replaces the 2k coordinates of k poles by k variables, so each order
// lowers the count by itself. With 8 poles, orders 2 and 2 and a free sliding, there are 16 - 4 -
// 4 + 1 = 9 variables but 17 values; the Hessian vector then runs from 0 to 17 + 153 = 170.
FairCurve_Energy::FairCurve_Energy(const Handle(TColgp_HArray1OfPnt2d)& Poles, const Standard_Integer ConstrOrder1,
                                   const Standard_Integer ConstrOrder2, const Standard_Boolean WithAuxValue,
                                   const Standard_Real Angle1, const Standard_Real Angle2,
                                   const Standard_Integer Degree, const Standard_Real Curvature1,
                                   const Standard_Real Curvature2)
    : MyPoles(Poles),
      MyContrOrder1(ConstrOrder1),
      MyContrOrder2(ConstrOrder2),
      MyWithAuxValue(WithAuxValue),
      MyNbVar(2 * Poles->Length() - 4 - ConstrOrder1 - ConstrOrder2 + (WithAuxValue ? 1 : 0)),
      MyNbValues(2 * Poles->Length() + (WithAuxValue ? 1 : 0)),
      MyGradient(0, MyNbValues),
      MyHessian(0, MyNbValues + MyNbValues * (MyNbValues + 1) / 2),
      myLambda1(0.0),
      myLambda2(0.0)
{
  // Degree must be above 1, or this divides by zero. Degree 5 gives 1.25.
  const Standard_Real c = Standard_Real(Degree) / Standard_Real(Degree - 1);
  MyLinearForm[0].SetCoord(std::cos(Angle1), std::sin(Angle1));
  MyLinearForm[1].SetCoord(-std::cos(Angle2), std::sin(Angle2));
  MyQuadForm[0].SetCoord(-c * Curvature1 * std::sin(Angle1), c * Curvature1 * std::cos(Angle1));
  MyQuadForm[1].SetCoord(c * Curvature2 * std::sin(Angle2), c * Curvature2 * std::cos(Angle2));
}

void FairCurve_Energy::ComputePolesG1(const Standard_Integer Side, const Standard_Real Lambda, const gp_Pnt2d& P1,
                                      gp_Pnt2d& P2) const
{
  P2.SetXY(P1.XY() + MyLinearForm[Side].XY() * Lambda);
}

// The quadratic form is perpendicular to the linear one, so Rho moves the pole along the tangent
// only, and Lambda alone sets its offset from the tangent line.
void FairCurve_Energy::ComputePolesG2(const Standard_Integer Side, const Standard_Real Lambda,
                                      const Standard_Real Rho, const gp_Pnt2d& P1, gp_Pnt2d& P2) const
{
  P2.SetXY(P1.XY() + MyLinearForm[Side].XY() * (Lambda + Rho) + MyQuadForm[Side].XY() * (Lambda * Lambda));
}

// Writes into the array behind the shared handle, so its other holders see the new poles at once.
// The first and last poles are read but not written. The lambdas are stored with their sign for
// the later derivative pass.
void FairCurve_Energy::ComputePoles(const math_Vector& X)
{
  TColgp_Array1OfPnt2d&  P  = MyPoles->ChangeArray1();
  const Standard_Integer n  = P.Length();
  const Standard_Integer L  = P.Lower();
  const Standard_Integer x0 = X.Lower();
  // Index of the last variable that is not the sliding length.
  const Standard_Integer e  = X.Upper() - (MyWithAuxValue ? 1 : 0);
  auto pole = [&](Standard_Integer j) -> gp_Pnt2d& { return P(L + j - 1); };

  if (MyContrOrder1 >= 1)
  {
    myLambda1 = X(x0);
    ComputePolesG1(0, myLambda1, pole(1), pole(2));
  }
  if (MyContrOrder1 == 2)
    ComputePolesG2(0, myLambda1, X(x0 + 1), pole(1), pole(3));
  if (MyContrOrder2 == 2)
  {
    myLambda2 = X(e - 1);
    ComputePolesG2(1, myLambda2, X(e), pole(n), pole(n - 2));
  }
  if (MyContrOrder2 >= 1)
  {
    myLambda2 = MyContrOrder2 == 2 ? X(e - 1) : X(e);
    ComputePolesG1(1, myLambda2, pole(n), pole(n - 1));
  }
  Standard_Integer k = x0 + MyContrOrder1;
  for (Standard_Integer j = 2 + MyContrOrder1; j <= n - 1 - MyContrOrder2; ++j, k += 2)
    pole(j).SetCoord(X(k), X(k + 1));
}

// Inverse of ComputePoles, used to get a starting point. A lambda comes back as a distance, so a
// negative one loses its sign. The sliding entry, when there is one, is left for the subclass to
// fill.
Standard_Boolean FairCurve_Energy::Variable(math_Vector& X) const
{
  const TColgp_Array1OfPnt2d& P  = MyPoles->Array1();
  const Standard_Integer      n  = P.Length();
  const Standard_Integer      L  = P.Lower();
  const Standard_Integer      x0 = X.Lower();
  const Standard_Integer      e  = x0 + MyNbVar - 1 - (MyWithAuxValue ? 1 : 0);
  auto pole = [&](Standard_Integer j) -> const gp_Pnt2d& { return P(L + j - 1); };

  if (MyContrOrder1 >= 1)
    X(x0) = pole(2).Distance(pole(1));
  // P(3) - P(2) is rho1 T(0) + lambda1^2 Q(0). T(0) is a unit vector perpendicular to Q(0), so the
  // dot product leaves rho1 alone.
  if (MyContrOrder1 == 2)
    X(x0 + 1) = gp_Vec2d(pole(2), pole(3)).Dot(MyLinearForm[0]);
  if (MyContrOrder2 == 2)
  {
    X(e)     = gp_Vec2d(pole(n - 1), pole(n - 2)).Dot(MyLinearForm[1]);
    X(e - 1) = pole(n).Distance(pole(n - 1));
  }
  else if (MyContrOrder2 == 1)
    X(e) = pole(n).Distance(pole(n - 1));
  Standard_Integer k = x0 + MyContrOrder1;
  for (Standard_Integer j = 2 + MyContrOrder1; j <= n - 1 - MyContrOrder2; ++j, k += 2)
  {
    X(k)     = pole(j).X();
    X(k + 1) = pole(j).Y();
  }
  return Standard_True;
}

// Builds the sparse Jacobian of the pole map, in the same variable order as ComputePoles. A column
// holds at most four entries, reached when a lambda moves two poles. Value indices start at 1
// because slot 0 is the energy: pole 4 owns 7 and 8, and with 8 poles the sliding is 17.
void FairCurve_Energy::columns(std::vector<Column>& theColumns) const
{
  const Standard_Integer n = MyPoles->Length();
  theColumns.assign(MyNbVar, Column());
  Standard_Integer i = 0;
  // Values of pole j: x is 2j - 1, y is 2j.
  auto addPole = [&](Column& theC, Standard_Integer j, const gp_Vec2d& theRate) {
    theC.Add(2 * j - 1, theRate.X());
    theC.Add(2 * j, theRate.Y());
  };
  if (MyContrOrder1 >= 1)
  {
    addPole(theColumns[i], 2, MyLinearForm[0]);
    // The rate of lambda1^2 Q(0) is 2 lambda1 Q(0), which needs the signed lambda: for -0.5 the
    // rate is T(0) - Q(0), whereas the distance 0.5 would give T(0) + Q(0).
    if (MyContrOrder1 == 2)
      addPole(theColumns[i], 3, MyLinearForm[0] + MyQuadForm[0] * (2.0 * myLambda1));
    ++i;
  }
  if (MyContrOrder1 == 2)
    addPole(theColumns[i++], 3, MyLinearForm[0]);
  for (Standard_Integer j = 2 + MyContrOrder1; j <= n - 1 - MyContrOrder2; ++j)
  {
    theColumns[i++].Add(2 * j - 1, 1.0);
    theColumns[i++].Add(2 * j, 1.0);
  }
  if (MyContrOrder2 >= 1)
  {
    addPole(theColumns[i], n - 1, MyLinearForm[1]);
    if (MyContrOrder2 == 2)
      addPole(theColumns[i], n - 2, MyLinearForm[1] + MyQuadForm[1] * (2.0 * myLambda2));
    ++i;
  }
  if (MyContrOrder2 == 2)
    addPole(theColumns[i++], n - 2, MyLinearForm[1]);
  if (MyWithAuxValue)
    theColumns[i++].Add(2 * n + 1, 1.0);
}

// Multiplies the transposed Jacobian by the value gradient, which sits at offsets 1 to MyNbValues
// of TheVector. MyHessian begins with the same layout, so either buffer can be passed.
void FairCurve_Energy::Gradient1(const math_Vector& TheVector, math_Vector& G) const
{
  std::vector<Column> aCols;
  columns(aCols);
  const Standard_Integer v0 = TheVector.Lower();
  for (Standard_Integer i = 0; i < MyNbVar; ++i)
  {
    Standard_Real aG = 0.0;
    for (Standard_Integer k = 0; k < aCols[i].myNb; ++k)
      aG += aCols[i].myRate[k] * TheVector(v0 + aCols[i].myValue[k]);
    G(G.Lower() + i) = aG;
  }
}

// Computes J^T H J from the second derivatives by value, then adds the gradient times the second
// derivative of the pole map, which is not linear in the lambdas when an end has order 2.
void FairCurve_Energy::Hessian1(const math_Vector& TheVector, math_Matrix& H) const
{
  std::vector<Column> aCols;
  columns(aCols);
  const Standard_Integer v0 = TheVector.Lower();
  const Standard_Integer N  = MyNbValues;
  const Standard_Integer n  = MyPoles->Length();
  // Reads the packed lower triangle stored after the gradient, with indices from 1. The pair (2,
  // 3) is swapped to (3, 2) and found at N + 3 + 2 = N + 5.
  auto second = [&](Standard_Integer a, Standard_Integer b) {
    if (a < b)
      std::swap(a, b);
    return TheVector(v0 + N + a * (a - 1) / 2 + b);
  };

  // The end-constraint variables come first (start) and just before the
  // sliding (end); their couplings are kept like every other entry, so that
  // Newton's steps are those of the true Hessian.
  const Standard_Integer anEnd0 = MyNbVar - (MyWithAuxValue ? 1 : 0) - MyContrOrder2;

  const Standard_Integer r0 = H.LowerRow(), c0 = H.LowerCol();
  for (Standard_Integer i = 0; i < MyNbVar; ++i)
    for (Standard_Integer j = 0; j <= i; ++j)
    {
      Standard_Real aH = 0.0;
      for (Standard_Integer a = 0; a < aCols[i].myNb; ++a)
        for (Standard_Integer b = 0; b < aCols[j].myNb; ++b)
          aH += aCols[i].myRate[a] * aCols[j].myRate[b] * second(aCols[i].myValue[a], aCols[j].myValue[b]);
      H(r0 + i, c0 + j) = aH;
    }

  // The curvature term of the pole map: d2P(3)/dlambda1^2 = 2 Q(0), and the
  // same at the end.
  auto gradOf = [&](Standard_Integer j) {
    return gp_Vec2d(TheVector(v0 + 2 * j - 1), TheVector(v0 + 2 * j));
  };
  if (MyContrOrder1 == 2)
    H(r0, c0) += 2.0 * MyQuadForm[0].Dot(gradOf(3));
  if (MyContrOrder2 == 2)
    H(r0 + anEnd0, c0 + anEnd0) += 2.0 * MyQuadForm[1].Dot(gradOf(n - 2));

  // Only the lower triangle has been filled so far; the matrix is handed back complete.
  for (Standard_Integer i = 0; i < MyNbVar; ++i)
    for (Standard_Integer j = 0; j < i; ++j)
      H(r0 + j, c0 + i) = H(r0 + i, c0 + j);
}

// Derivative order 0 needs a single slot, so a local vector of length 1 replaces the large
// buffers.
Standard_Boolean FairCurve_Energy::Value(const math_Vector& X, Standard_Real& E)
{
  ComputePoles(X);
  math_Vector      aResult(0, 0);
  const Standard_Boolean isOk = Compute(0, aResult);
  E                           = aResult(0);
  return isOk;
}

Standard_Boolean FairCurve_Energy::Gradient(const math_Vector& X, math_Vector& G)
{
  Standard_Real E;
  return Values(X, E, G);
}

// On failure E and G are left untouched, but the poles have already moved to X.
Standard_Boolean FairCurve_Energy::Values(const math_Vector& X, Standard_Real& E, math_Vector& G)
{
  ComputePoles(X);
  if (!Compute(1, MyGradient))
    return Standard_False;
  E = MyGradient(0);
  Gradient1(MyGradient, G);
  return Standard_True;
}

Standard_Boolean FairCurve_Energy::Values(const math_Vector& X, Standard_Real& E, math_Vector& G, math_Matrix& H)
{
  ComputePoles(X);
  if (!Compute(2, MyHessian))
    return Standard_False;
  E = MyHessian(0);
  Gradient1(MyHessian, G);
  Hessian1(MyHessian, H);
  return Standard_True;
}

// With a reference of 50, a sliding of 600 fails, 500 still passes, and 0.3 is raised to 0.5 in
// the caller's variable. The status is reset first, so it describes the latest check only.
Standard_Boolean FairCurve_Energy::checkSliding(Standard_Real& theSliding, const Standard_Real theReference,
                                                FairCurve_AnalysisCode& theStatus)
{
  theStatus = FairCurve_Ok;
  if (theSliding > 10.0 * theReference)
  {
    theStatus = FairCurve_InfiniteSliding;
    return Standard_False;
  }
  if (theSliding < theReference / 100.0)
    theSliding = theReference / 100.0;
  return Standard_True;
}

// Each density must deliver at least Result.Length() values, so its derivative order has to be set
// to match beforehand. After a failure Result holds a partial sum.
Standard_Boolean FairCurve_Energy::integrate(const Standard_Integer theNb, math_FunctionSet* const* theDensities,
                                             const Standard_Real* theWeights, math_Vector& Result) const
{
  // Integer division: 8 poles give one interval, 13 give two and 30 give three.
  const Standard_Integer m     = (MyPoles->Length() - 1) / 12 + 1;
  const Standard_Real    aStep = 1.0 / m;
  Result.Init(0.0);
  math_Vector        aLower(1, 1), anUpper(1, 1);
  math_IntegerVector anOrder(1, 1, 24);
  for (Standard_Integer i = 1; i <= m; ++i)
  {
    aLower(1)  = (i - 1) * aStep;
    anUpper(1) = i * aStep;
    for (Standard_Integer d = 0; d < theNb; ++d)
    {
      math_GaussSetIntegration anInteg(*theDensities[d], aLower, anUpper, anOrder);
      if (!anInteg.IsDone())
        return Standard_False;
      // The two vectors may start at different indices, so both are addressed from their own lower
      // bound.
      const math_Vector& aV = anInteg.Value();
      for (Standard_Integer k = 0; k < Result.Length(); ++k)
        Result(Result.Lower() + k) += theWeights[d] * aV(aV.Lower() + k);
    }
  }
  return Standard_True;
}
