/*
 * Fits a vector function of (u, v) to the loaded constraints, as a sum of derivatives of the
 * kernel R^(m-1) ln R plus a polynomial of total degree below the order m. Loading stores
 * constraints, counts their terms and clears the done flag; SolveTI then checks the input, sets
 * the centre and scales, fills a dense symmetric matrix and turns its solution into one vector
 * coefficient per term, followed by those of the monomials. Evaluation needs just these
 * coefficients and the term arrays. Box, term arrays, matrix and solution run through the terms in
 * one order: pinpoint, linear XYZ, linear scalar.
 */
#include <Plate_Plate.hxx>

#include <Plate_FreeGtoCConstraint.hxx>
#include <Plate_GlobalTranslationConstraint.hxx>
#include <Plate_GtoCConstraint.hxx>
#include <Plate_LineConstraint.hxx>
#include <Plate_PlaneConstraint.hxx>
#include <Plate_SampledCurveConstraint.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// Far outside the usual range of scaled differences, so that the first call of SolEm computes its
// values instead of reading the initial zeros of the memo.
constexpr Standard_Real THE_MEMO_START = 1.0e20;
// Compared with R, the squared scaled distance, so points closer than 1e-10 count as coincident.
// This keeps ln 0 and negative powers of 0 out of the kernel.
constexpr Standard_Real THE_R_MIN      = 1.0e-20;

// Orders of derivation of the kernel that the plate provides: every pair
// with I + J <= 6, and (5, 2), (4, 3), in either order.
inline Standard_Boolean isKernelPair(const Standard_Integer theI, const Standard_Integer theJ) noexcept
{
  // Sorting makes the test symmetric: (2, 5) passes as (5, 2), while (6, 1) and (7, 0) also total
  // 7 and fail. A negative order fails through aLo.
  const Standard_Integer aHi = std::max(theI, theJ), aLo = std::min(theI, theJ);
  return aLo >= 0 && (aHi + aLo <= 6 || (aHi == 5 && aLo == 2) || (aHi == 4 && aLo == 3));
}

// n! / ((n - 2j)! j!): the coefficient of (2x)^(n-2j) h^(n-j)(x^2) in the
// n-th derivative of h(x^2).
constexpr Standard_Real THE_SQ_CHAIN[8][4] = {{1, 0, 0, 0},    {1, 0, 0, 0},     {1, 2, 0, 0},
                                             {1, 6, 0, 0},    {1, 12, 12, 0},   {1, 20, 60, 0},
                                             {1, 30, 180, 120}, {1, 42, 420, 840}};

// d^(I+J) K / du^I dv^J at (u, v), K = R^(m-1) ln R, with R and L = ln R
// given.  K = f(u^2 + v^2), so the derivative is a double sum over the
// derivatives f^(p)(R) = R^(m-1-p) (A_p L + B_p).
Standard_Real kernelDerivative(const Standard_Real theU, const Standard_Real theV, const Standard_Real theR,
                               const Standard_Real theL, const Standard_Integer theI,
                               const Standard_Integer theJ, const Standard_Integer theOrder)
{
  // The callers must have checked the pair with isKernelPair: the total order is then at most 7,
  // which is the last index of the arrays of 8 and of the chain table. R must not be 0.
  const Standard_Integer aN = theOrder - 1;
  const Standard_Integer aP = theI + theJ;
  Standard_Real          aA[8], aB[8], aF[8];
  aA[0] = 1.0;
  aB[0] = 0.0;
  // Differentiating R^q (A L + B) gives R^(q-1) (q A L + q B + A), with q = n - p. For order 2, f
  // = R ln R: A, B go 1, 0 then 1, 1 then 0, 1, which is f' = L + 1 and f'' = 1 / R.
  for (Standard_Integer p = 0; p < aP; ++p)
  {
    aA[p + 1] = (aN - p) * aA[p];
    aB[p + 1] = (aN - p) * aB[p] + aA[p];
  }
  // R^(n - P), by repeated multiplication, then upwards.
  const Standard_Integer anExp = aN - aP;
  Standard_Real          aRP   = 1.0;
  for (Standard_Integer k = 0; k < std::abs(anExp); ++k)
    aRP *= theR;
  if (anExp < 0)
    aRP = 1.0 / aRP;
  const Standard_Integer aPMin = (theI + 1) / 2 + (theJ + 1) / 2;
  for (Standard_Integer p = aP; p >= aPMin; --p)
  {
    aF[p] = aRP * (aA[p] * theL + aB[p]);
    aRP *= theR;
  }
  Standard_Real aPowU[8], aPowV[8];
  aPowU[0] = aPowV[0] = 1.0;
  for (Standard_Integer k = 1; k <= theI; ++k)
    aPowU[k] = aPowU[k - 1] * 2.0 * theU;
  for (Standard_Integer k = 1; k <= theJ; ++k)
    aPowV[k] = aPowV[k - 1] * 2.0 * theV;
  // For (2, 0) the loop gives 1 * (2u)^2 * f'' + 2 * f', the second derivative of f(u^2 + v^2) in
  // u. The index P - j - jj drops by one for each pair of derivations that falls on a factor 2u or
  // 2v instead of on f.
  Standard_Real aSum = 0.0;
  for (Standard_Integer j = 0; 2 * j <= theI; ++j)
    for (Standard_Integer jj = 0; 2 * jj <= theJ; ++jj)
      aSum += THE_SQ_CHAIN[theI][j] * THE_SQ_CHAIN[theJ][jj] * aPowU[theI - 2 * j] * aPowV[theJ - 2 * jj]
              * aF[aP - j - jj];
  return aSum;
}

// d^a/dX^a of X^e: e (e-1) .. (e-a+1) X^(e-a), 0 when a > e.
inline Standard_Real powerDerivative(const Standard_Real theX, const Standard_Integer theE,
                                     const Standard_Integer theA) noexcept
{
  if (theA > theE)
    return 0.0;
  // With a = e no factor X is multiplied in, so the result is e! even at X = 0. For e = 3 and a =
  // 2 it is 3 * 2 * X.
  Standard_Real aRes = 1.0;
  for (Standard_Integer k = 0; k < theA; ++k)
    aRes *= theE - k;
  for (Standard_Integer k = theA; k < theE; ++k)
    aRes *= theX;
  return aRes;
}

// The kernel is taken at the difference of two points; each derivation with respect to the second
// point brings a factor -1, so an odd total order changes the sign.
inline Standard_Real termSign(const Standard_Integer theIU, const Standard_Integer theIV) noexcept
{
  return ((theIU + theIV) & 1) == 0 ? 1.0 : -1.0;
}

// RowLength is the length of a row, hence the number of columns, one per pinpoint constraint;
// ColLength, used throughout the solver, is the number of rows.
template <class LinearConstraint>
Standard_Integer nbColumns(const LinearConstraint& theConst)
{
  return theConst.CoefficientMatrix().RowLength();
}

// Appends a linear constraint, counting its terms and derivative orders.
// A constraint without arrays raises before anything changes.
template <class Sequence, class LinearConstraint>
void appendLinear(Sequence& theSeq, const LinearConstraint& theConst, Standard_Integer& theNbPoints,
                  Standard_Integer& theMaxDerivOrder)
{
  const Plate_Array1OfPinpointConstraint& aPPC = theConst.PinpointArray();
  theSeq.Append(theConst);
  // Terms are counted, not equations: a constraint of 2 rows over 5 pinpoint constraints adds 5.
  // The rows are counted separately when the system is sized.
  theNbPoints += nbColumns(theConst);
  for (const Plate_PinpointConstraint& aP : aPPC)
    theMaxDerivOrder = std::max(theMaxDerivOrder, aP.OrderInU() + aP.OrderInV());
}

// Gives access by index to the elements without walking the sequence. The pointers refer to the
// elements inside the sequence, so they hold only while it is not modified.
template <class Sequence>
std::vector<const typename Sequence::value_type*> elements(const Sequence& theSeq)
{
  std::vector<const typename Sequence::value_type*> aRes;
  aRes.reserve(static_cast<std::size_t>(theSeq.Length()));
  for (const typename Sequence::value_type& anItem : theSeq)
    aRes.push_back(&anItem);
  return aRes;
}

// Factorises theA; when it is singular, puts 1e-8 on the diagonal of the
// monomial rows (theNbMonomials rows from theFirstMonomial, in each of
// theNbBlocks blocks of theBlockSize) and factorises again with a smaller
// minimum pivot.  Empty when that fails too.
std::optional<math_Gauss> factoriseRegularised(math_Matrix& theA, const Standard_Integer theFirstMonomial,
                                               const Standard_Integer theNbMonomials,
                                               const Standard_Integer theNbBlocks,
                                               const Standard_Integer theBlockSize)
{
  // The monomial block is filled with zeros, so constraints that do not determine the polynomial
  // leave the matrix singular. One value constraint with order 2, for instance, gives one equation
  // for the three monomials 1, v and u.
  std::optional<math_Gauss> aGauss(std::in_place, theA, 1.0e-12);
  if (aGauss->IsDone())
    return aGauss;
  for (Standard_Integer b = 0; b < theNbBlocks; ++b)
    for (Standard_Integer k = 0; k < theNbMonomials; ++k)
    {
      // Rows count from 0, as in the matrices of both callers. With blocks of 10 whose monomials
      // start at 4, the first monomial of block 1 is row 14.
      const Standard_Integer aRow = b * theBlockSize + theFirstMonomial + k;
      theA(aRow, aRow)            = 1.0e-8;
    }
  // The changed diagonal stays in theA, so after this path the matrix is no longer the one that
  // was filled. The lower threshold admits pivots that the first attempt would have refused.
  aGauss.emplace(theA, 1.0e-18);
  if (!aGauss->IsDone())
    aGauss.reset();
  return aGauss;
}
} // namespace

//=================================================================================================

Plate_Plate::Plate_Plate()
    : order(0),
      nbPoints(0),
      nbUnknowns(0),
      done(Standard_False),
      centreU(0.0),
      centreV(0.0),
      maxDerivOrder(0),
      polynomialOnly(Standard_False),
      lastU(THE_MEMO_START),
      lastV(THE_MEMO_START),
      lastU2(0.0),
      lastR(0.0),
      lastLogR(0.0)
{
  std::fill(scaleU, scaleU + 10, 1.0);
  std::fill(scaleV, scaleV + 10, 1.0);
}

// Delegating first gives the members their empty state, which copyFrom relies on, and starts the
// new object with an unused memo.
Plate_Plate::Plate_Plate(const Plate_Plate& theOther)
    : Plate_Plate()
{
  copyFrom(theOther);
}

Plate_Plate& Plate_Plate::Copy(const Plate_Plate& theOther)
{
  // Without this test Init would clear the source before it is copied.
  if (&theOther == this)
    return *this;
  Init();
  copyFrom(theOther);
  return *this;
}

Plate_Plate::~Plate_Plate()
{
  destroy();
}

void Plate_Plate::copyFrom(const Plate_Plate& theOther)
{
  order      = theOther.order;
  nbPoints   = theOther.nbPoints;
  nbUnknowns = theOther.nbUnknowns;
  done       = theOther.done;
  // An unsolved source passes on its constraints but no solution arrays. The target's own arrays
  // are already empty, since both callers start from an empty state; SolveTI can then be called on
  // the copy.
  if (done)
  {
    coefficients = theOther.coefficients;
    points       = theOther.points;
    derivU       = theOther.derivU;
    derivV       = theOther.derivV;
  }
  pinpoints      = theOther.pinpoints;
  linearXYZ      = theOther.linearXYZ;
  linearScalar   = theOther.linearScalar;
  maxDerivOrder  = theOther.maxDerivOrder;
  polynomialOnly = theOther.polynomialOnly;
  std::copy(theOther.scaleU, theOther.scaleU + 10, scaleU);
  std::copy(theOther.scaleV, theOther.scaleV + 10, scaleV);
  centreU = theOther.centreU;
  centreV = theOther.centreV;
}

void Plate_Plate::Init()
{
  pinpoints.Clear();
  linearXYZ.Clear();
  linearScalar.Clear();
  // Swapping with a temporary releases the storage, which clear() would be allowed to keep.
  std::vector<gp_XYZ>().swap(coefficients);
  std::vector<gp_XY>().swap(points);
  std::vector<Standard_Integer>().swap(derivU);
  std::vector<Standard_Integer>().swap(derivV);
  order         = 0;
  nbPoints      = 0;
  nbUnknowns    = 0;
  maxDerivOrder = 0;
  // Unlike a newly constructed plate, an emptied one counts as done. Evaluation gives the zero
  // vector in both states, because it also tests for missing coefficients, and CoefPol raises in
  // both.
  done          = Standard_True;
}

//=================================================================================================
// Loading

void Plate_Plate::Load(const Plate_PinpointConstraint& thePConst)
{
  // A solution found earlier no longer fits the constraints, so evaluation returns zero until
  // SolveTI succeeds again.
  done = Standard_False;
  pinpoints.Append(thePConst);
  // nbPoints must stay equal to the number of pinpoint constraints held directly and inside the
  // linear ones: buildTerms sizes its arrays with it and writes one entry per constraint without
  // checking.
  ++nbPoints;
  maxDerivOrder = std::max(maxDerivOrder, thePConst.OrderInU() + thePConst.OrderInV());
}

void Plate_Plate::Load(const Plate_LinearXYZConstraint& theLXYZConst)
{
  appendLinear(linearXYZ, theLXYZConst, nbPoints, maxDerivOrder);
  // Cleared after the append, so a constraint that raises leaves an earlier solution usable.
  done = Standard_False;
}

void Plate_Plate::Load(const Plate_LinearScalarConstraint& theLSConst)
{
  appendLinear(linearScalar, theLSConst, nbPoints, maxDerivOrder);
  done = Standard_False;
}

void Plate_Plate::Load(const Plate_GlobalTranslationConstraint& theGTConst)
{
  // The specialised constraints are reduced to ordinary linear ones, so the solver has just three
  // sequences to deal with. Counting and the done flag are left to the overload called here.
  Load(theGTConst.AsLinearXYZ());
}

void Plate_Plate::Load(const Plate_LineConstraint& theLConst)
{
  Load(theLConst.AsLinearScalar());
}

void Plate_Plate::Load(const Plate_PlaneConstraint& thePConst)
{
  Load(thePConst.AsLinearScalar());
}

void Plate_Plate::Load(const Plate_SampledCurveConstraint& theSCConst)
{
  Load(theSCConst.AsLinearXYZ());
}

void Plate_Plate::Load(const Plate_GtoCConstraint& theGTConst)
{
  // Not done, even when the contact gave no constraint.
  done = Standard_False;
  for (Standard_Integer i = 0; i < theGTConst.NbPinpoints(); ++i)
    Load(theGTConst.PinpointAt(i));
}

void Plate_Plate::Load(const Plate_FreeGtoCConstraint& theFGTConst)
{
  done = Standard_False;
  for (Standard_Integer i = 0; i < theFGTConst.NbPinpoints(); ++i)
    Load(theFGTConst.PinpointAt(i));
  // A single scalar constraint is enough to make SolveTI choose the coupled system of SolveTI3 for
  // all three coordinates.
  for (Standard_Integer i = 0; i < theFGTConst.NbScalarConstraints(); ++i)
    Load(theFGTConst.ScalarConstraintAt(i));
}

//=================================================================================================
// Parameter box

void Plate_Plate::UVBox(Standard_Real& theUMin, Standard_Real& theUMax, Standard_Real& theVMin,
                        Standard_Real& theVMax) const
{
  // The box starts at the first term, in term order.
  Standard_Boolean anIsStarted = Standard_False;
  auto             anAdd       = [&](const gp_XY& theP) {
    if (!anIsStarted)
    {
      theUMin = theUMax = theP.X();
      theVMin = theVMax = theP.Y();
      anIsStarted       = Standard_True;
      return;
    }
    theUMin = std::min(theUMin, theP.X());
    theUMax = std::max(theUMax, theP.X());
    theVMin = std::min(theVMin, theP.Y());
    theVMax = std::max(theVMax, theP.Y());
  };
  for (const Plate_PinpointConstraint& aPPC : pinpoints)
    anAdd(aPPC.UVPoint());
  for (const Plate_LinearXYZConstraint& aLXYZ : linearXYZ)
    for (const Plate_PinpointConstraint& aPPC : aLXYZ.PinpointArray())
      anAdd(aPPC.UVPoint());
  for (const Plate_LinearScalarConstraint& aLS : linearScalar)
    for (const Plate_PinpointConstraint& aPPC : aLS.PinpointArray())
      anAdd(aPPC.UVPoint());
  // SolveTI returns for a plate without terms before it asks for the box, so the exception
  // concerns direct calls of UVBox. The four arguments are then unchanged.
  if (!anIsStarted)
    Standard_OutOfRange::Raise("");
  // Gives a box of no or little extent a width of 1e-3 around its middle. A single point at u = 2
  // yields 1.9995 to 2.0005, hence a half width of 5e-4 to divide by in SolveTI instead of 0.
  auto aWiden = [](Standard_Real& theMin, Standard_Real& theMax) {
    if (theMax - theMin < 1.0e-3)
    {
      const Standard_Real aC = 0.5 * (theMin + theMax);
      theMin                 = aC - 5.0e-4;
      theMax                 = aC + 5.0e-4;
    }
  };
  aWiden(theUMin, theUMax);
  aWiden(theVMin, theVMax);
}

//=================================================================================================
// Solving

Standard_Boolean Plate_Plate::ordersSupported() const
{
  // Terms of orders up to 3 keep every entry of the system within the
  // derivatives of the kernel; negative orders name no derivative.
  if (maxDerivOrder > 3)
    return Standard_False;
  // The maximum above is taken over sums, so orders (5, -2) count as 3 and pass it. The sign of
  // both orders has to be tested for each term.
  auto isValid = [](const Plate_PinpointConstraint& theP) {
    return theP.OrderInU() >= 0 && theP.OrderInV() >= 0;
  };
  for (const Plate_PinpointConstraint& aPPC : pinpoints)
    if (!isValid(aPPC))
      return Standard_False;
  for (const Plate_LinearXYZConstraint& aLXYZ : linearXYZ)
    if (!std::all_of(aLXYZ.PinpointArray().begin(), aLXYZ.PinpointArray().end(), isValid))
      return Standard_False;
  for (const Plate_LinearScalarConstraint& aLS : linearScalar)
    if (!std::all_of(aLS.PinpointArray().begin(), aLS.PinpointArray().end(), isValid))
      return Standard_False;
  return Standard_True;
}

void Plate_Plate::SolveTI(const Standard_Integer theOrder, const Standard_Real theAnisotropy)
{
  // Each early return below leaves done false, and so does a failed factorisation. The order is
  // stored even when it is then refused.
  done  = Standard_False;
  order = theOrder;
  // Writing the range test as a negation also refuses a NaN. The limit of 9 fits the arrays of 10
  // powers used here and in evaluation.
  if (theOrder < 2 || theOrder > 9 || nbPoints < 1 || !(theAnisotropy >= 1.0e-6 && theAnisotropy <= 1.0e6))
    return;
  if (!ordersSupported())
    return;
  Standard_Real aUMin, aUMax, aVMin, aVMax;
  UVBox(aUMin, aUMax, aVMin, aVMax);

  // The ratio widens one of the two lengths and never narrows the other: 4 multiplies du by 4,
  // 0.25 multiplies dv by 4. With 1 the scaled box runs from -1 to 1 both ways.
  Standard_Real aDU = 0.5 * (aUMax - aUMin);
  if (theAnisotropy > 1.0)
    aDU *= theAnisotropy;
  // The widened box can still have no width when its coordinates are so large that adding 5e-4 is
  // lost in rounding, as near 1e13.
  if (!(aDU >= 1.0e-10))
    return;
  scaleU[0] = 1.0;
  // Entry k is du^-k: a half width of 0.5 gives 1, 2, 4 and so on. The monomials use it for their
  // degree, the kernel for its order of derivation.
  for (Standard_Integer k = 1; k < 10; ++k)
    scaleU[k] = scaleU[k - 1] / aDU;

  Standard_Real aDV = 0.5 * (aVMax - aVMin);
  if (theAnisotropy < 1.0)
    aDV /= theAnisotropy;
  if (!(aDV >= 1.0e-10))
    return;
  scaleV[0] = 1.0;
  for (Standard_Integer k = 1; k < 10; ++k)
    scaleV[k] = scaleV[k - 1] / aDV;
  // Measured from the middle of the box and divided by the half widths, the monomials stay within
  // -1 and 1 at the constraint points.
  centreU = 0.5 * (aUMin + aUMax);
  centreV = 0.5 * (aVMin + aVMax);

  // Scalar rows mix x, y and z and need one system for the three together. Without them the
  // coordinates have the same matrix and differ in the right-hand side alone.
  if (!linearScalar.IsEmpty())
    SolveTI3();
  else if (linearXYZ.IsEmpty())
    SolveTI1();
  else
    SolveTI2();
}

// Flattens the constraints into parallel arrays indexed by term. The offsets named aTau in the
// solver are positions in these arrays, so a change of the order here must be made there as well.
void Plate_Plate::buildTerms()
{
  points.assign(static_cast<std::size_t>(nbPoints), gp_XY(0.0, 0.0));
  derivU.assign(static_cast<std::size_t>(nbPoints), 0);
  derivV.assign(static_cast<std::size_t>(nbPoints), 0);
  std::size_t aT   = 0;
  auto        anAdd = [&](const Plate_PinpointConstraint& theP) {
    points[aT] = theP.UVPoint();
    derivU[aT] = theP.OrderInU();
    derivV[aT] = theP.OrderInV();
    ++aT;
  };
  for (const Plate_PinpointConstraint& aPPC : pinpoints)
    anAdd(aPPC);
  for (const Plate_LinearXYZConstraint& aLXYZ : linearXYZ)
    for (const Plate_PinpointConstraint& aPPC : aLXYZ.PinpointArray())
      anAdd(aPPC);
  for (const Plate_LinearScalarConstraint& aLS : linearScalar)
    for (const Plate_PinpointConstraint& aPPC : aLS.PinpointArray())
      anAdd(aPPC);
}

// The condition of term theR applied to the kernel function of term theC. Swapping the two
// reverses the difference of the points, and the sign factor makes up for it, so the result is
// symmetric; the matrix is therefore computed below the diagonal and mirrored.
Standard_Real Plate_Plate::gram(const Standard_Integer theR, const Standard_Integer theC) const
{
  return termSign(derivU[theC], derivV[theC])
         * SolEm(points[theR] - points[theC], derivU[theR] + derivU[theC], derivV[theR] + derivV[theC]);
}

// Fills one symmetric block whose rows are, in order, the pinpoint terms, the linear XYZ rows and
// the monomials. buildTerms must have run, and the matrix must come in filled with zeros, because
// some entries are not written.
void Plate_Plate::fillXYZmatrix(math_Matrix& theA, const Standard_Integer theRow0, const Standard_Integer theCol0,
                                const Standard_Integer theN1, const Standard_Integer theN2) const
{
  const Standard_Integer aM  = order * (order + 1) / 2;
  const Standard_Integer aDb = theN1 + theN2 + aM;
  const Standard_Integer aR0 = theA.LowerRow() + theRow0;
  const Standard_Integer aC0 = theA.LowerCol() + theCol0;
  auto                   anA = [&](const Standard_Integer i, const Standard_Integer j) -> Standard_Real& {
    return theA(aR0 + i, aC0 + j);
  };

  // 1. Pinpoint terms among themselves.
  for (Standard_Integer i = 0; i < theN1; ++i)
    for (Standard_Integer j = 0; j < i; ++j)
      anA(i, j) = gram(i, j);

  // 2. Rows of the linear XYZ constraints against the pinpoint terms and
  // against each other.
  const std::vector<const Plate_LinearXYZConstraint*> aXYZ = elements(linearXYZ);
  const Standard_Integer                              aNbQ = static_cast<Standard_Integer>(aXYZ.size());
  std::vector<Standard_Real>                          aTable, aWork;
  // Two counters run side by side: aRho over matrix rows, aTau over terms. A constraint of 2 rows
  // over 5 pinpoint constraints moves the first by 2 and the second by 5.
  Standard_Integer                                    aRhoQ = theN1, aTauQ = theN1;
  for (Standard_Integer q = 0; q < aNbQ; ++q)
  {
    const TColStd_Array2OfReal& aCq  = aXYZ[q]->CoefficientMatrix();
    const Standard_Integer      aRq  = aCq.ColLength();
    const Standard_Integer      aNq  = aCq.RowLength();
    aTable.resize(static_cast<std::size_t>(aNq));
    for (Standard_Integer c = 0; c < theN1; ++c)
    {
      for (Standard_Integer j = 0; j < aNq; ++j)
        aTable[j] = gram(aTauQ + j, c);
      for (Standard_Integer i = 0; i < aRq; ++i)
      {
        Standard_Real aSum = 0.0;
        for (Standard_Integer j = 0; j < aNq; ++j)
          aSum += aCq(i + 1, j + 1) * aTable[j];
        anA(aRhoQ + i, c) = aSum;
      }
    }
    Standard_Integer aRhoP = theN1, aTauP = theN1;
    // Stopping at q covers the blocks up to the diagonal one, which is computed in full; the
    // mirroring at the end supplies the blocks above it.
    for (Standard_Integer p = 0; p <= q; ++p)
    {
      const TColStd_Array2OfReal& aCp = aXYZ[p]->CoefficientMatrix();
      const Standard_Integer      aRp = aCp.ColLength();
      const Standard_Integer      aNp = aCp.RowLength();
      // The table of G between the terms of q and p, then C_q G C_p^T.
      aTable.resize(static_cast<std::size_t>(aNq) * aNp);
      for (Standard_Integer j = 0; j < aNq; ++j)
        for (Standard_Integer jj = 0; jj < aNp; ++jj)
          aTable[j * aNp + jj] = gram(aTauQ + j, aTauP + jj);
      // C_q G is formed first and then multiplied by C_p^T, which takes far fewer products than a
      // fourfold sum for each entry.
      aWork.assign(static_cast<std::size_t>(aRq) * aNp, 0.0);
      for (Standard_Integer i = 0; i < aRq; ++i)
        for (Standard_Integer j = 0; j < aNq; ++j)
        {
          const Standard_Real aC = aCq(i + 1, j + 1);
          if (aC != 0.0)
            for (Standard_Integer jj = 0; jj < aNp; ++jj)
              aWork[i * aNp + jj] += aC * aTable[j * aNp + jj];
        }
      for (Standard_Integer i = 0; i < aRq; ++i)
        for (Standard_Integer ii = 0; ii < aRp; ++ii)
        {
          Standard_Real aSum = 0.0;
          for (Standard_Integer jj = 0; jj < aNp; ++jj)
            aSum += aWork[i * aNp + jj] * aCp(ii + 1, jj + 1);
          anA(aRhoQ + i, aRhoP + ii) = aSum;
        }
      aRhoP += aRp;
      aTauP += aNp;
    }
    aRhoQ += aRq;
    aTauQ += aNq;
  }

  // 3. Monomial rows.
  Standard_Integer k = 0;
  // This enumeration numbers the monomials; for order 3 it is (0,0), (0,1), (0,2), (1,0), (1,1),
  // (2,0). SolveTI3, evaluate and CoefPol repeat the same loops and must agree with it.
  for (Standard_Integer e = 0; e < order; ++e)
    for (Standard_Integer f = 0; f < order - e; ++f, ++k)
    {
      // As a row, with 0 on the right, a monomial makes the kernel coefficients cancel against it;
      // as the mirrored column it adds the polynomial to each constraint equation.
      const Standard_Integer aRow = theN1 + theN2 + k;
      for (Standard_Integer c = 0; c < theN1; ++c)
        anA(aRow, c) = MonomialDerivative(points[c], e, f, derivU[c], derivV[c]);
      Standard_Integer aRho = theN1, aTau = theN1;
      for (Standard_Integer q = 0; q < aNbQ; ++q)
      {
        const TColStd_Array2OfReal& aCq = aXYZ[q]->CoefficientMatrix();
        const Standard_Integer      aNq = aCq.RowLength();
        aTable.resize(static_cast<std::size_t>(aNq));
        for (Standard_Integer j = 0; j < aNq; ++j)
          aTable[j] = MonomialDerivative(points[aTau + j], e, f, derivU[aTau + j], derivV[aTau + j]);
        for (Standard_Integer i = 0; i < aCq.ColLength(); ++i)
        {
          Standard_Real aSum = 0.0;
          for (Standard_Integer j = 0; j < aNq; ++j)
            aSum += aCq(i + 1, j + 1) * aTable[j];
          anA(aRow, aRho + i) = aSum;
        }
        aRho += aCq.ColLength();
        aTau += aNq;
      }
    }

  // 4. The monomial block and the pinpoint diagonal stay 0; 5. mirror.
  for (Standard_Integer i = 0; i < aDb; ++i)
    for (Standard_Integer j = i + 1; j < aDb; ++j)
      anA(i, j) = anA(j, i);
}

// Writes the constraint rows of one coordinate, counted from 1, starting at theOffset. The
// monomial rows behind them are not touched, so the caller has to supply them as 0.
void Plate_Plate::xyzRightHandSide(const std::vector<const Plate_LinearXYZConstraint*>& theXYZ,
                                   const Standard_Integer theCoord, const Standard_Integer theOffset,
                                   math_Vector& theB) const
{
  Standard_Integer aRow = theOffset;
  for (const Plate_PinpointConstraint& aPPC : pinpoints)
    theB(aRow++) = aPPC.ImposedValue().Coord(theCoord);
  for (const Plate_LinearXYZConstraint* aC : theXYZ)
  {
    const TColStd_Array2OfReal&             aCq  = aC->CoefficientMatrix();
    const Plate_Array1OfPinpointConstraint& aPPC = aC->PinpointArray();
    for (Standard_Integer i = 1; i <= aCq.ColLength(); ++i, ++aRow)
    {
      // The imposed values are combined with the coefficients of the row: 1 and -1 over two points
      // impose the difference v1 - v2.
      Standard_Real aSum = 0.0;
      for (Standard_Integer j = 1; j <= aCq.RowLength(); ++j)
        aSum += aCq(i, j) * aPPC(j).ImposedValue().Coord(theCoord);
      theB(aRow) = aSum;
    }
  }
}

// Converts the unknowns of the system, one per row, into coefficients, one per term. Evaluation
// can then treat the terms of all kinds of constraints alike.
void Plate_Plate::storeXYZSolution(const std::vector<const Plate_LinearXYZConstraint*>& theXYZ,
                                   const Standard_Integer theCoord, const Standard_Integer theOffset,
                                   const Standard_Integer theFirstMonomial, const math_Vector& theX)
{
  const Standard_Integer aN1 = pinpoints.Length();
  for (Standard_Integer t = 0; t < aN1; ++t)
    coefficients[t].SetCoord(theCoord, theX(theOffset + t));
  Standard_Integer aRho = theOffset + aN1, aTau = aN1;
  for (const Plate_LinearXYZConstraint* aC : theXYZ)
  {
    const TColStd_Array2OfReal& aCq = aC->CoefficientMatrix();
    for (Standard_Integer j = 1; j <= aCq.RowLength(); ++j)
    {
      // A term gathers the unknowns of all the rows it occurs in: column entries 1 and 2 with
      // unknowns 3 and 4 give 1 * 3 + 2 * 4 = 11.
      Standard_Real aSum = 0.0;
      for (Standard_Integer i = 1; i <= aCq.ColLength(); ++i)
        aSum += aCq(i, j) * theX(aRho + i - 1);
      coefficients[aTau + j - 1].SetCoord(theCoord, aSum);
    }
    aRho += aCq.ColLength();
    aTau += aCq.RowLength();
  }
  const Standard_Integer aM = order * (order + 1) / 2;
  // The monomials are stored behind all nbPoints terms, including scalar ones, which SolveTI3
  // fills in itself. Their place in the solution vector is counted in rows instead.
  for (Standard_Integer k = 0; k < aM; ++k)
    coefficients[nbPoints + k].SetCoord(theCoord, theX(theOffset + theFirstMonomial + k));
}

void Plate_Plate::SolveTI1()
{
  // The matrix of SolveTI2 without linear XYZ rows.
  SolveTI2();
}

void Plate_Plate::SolveTI2()
{
  buildTerms();
  const std::vector<const Plate_LinearXYZConstraint*> aXYZ = elements(linearXYZ);
  const Standard_Integer                              aM   = order * (order + 1) / 2;
  const Standard_Integer                              aN1  = pinpoints.Length();
  Standard_Integer                                    aN2  = 0;
  for (const Plate_LinearXYZConstraint* aC : aXYZ)
    aN2 += aC->CoefficientMatrix().ColLength();
  // Four pinpoint constraints with order 3 give 4 + 0 + 6 = 10 unknowns per coordinate.
  const Standard_Integer aD = aN1 + aN2 + aM;

  math_Matrix anA(0, aD - 1, 0, aD - 1, 0.0);
  fillXYZmatrix(anA, 0, 0, aN1, aN2);
  // One factorisation serves the three right-hand sides below.
  const std::optional<math_Gauss> aGauss = factoriseRegularised(anA, aN1 + aN2, aM, 1, aD);
  if (!aGauss)
    return;

  nbUnknowns = nbPoints + aM;
  coefficients.assign(static_cast<std::size_t>(nbUnknowns), gp_XYZ(0.0, 0.0, 0.0));
  math_Vector aB(0, aD - 1), aX(0, aD - 1);
  for (Standard_Integer d = 1; d <= 3; ++d)
  {
    // Sets the monomial rows to 0, which xyzRightHandSide leaves alone.
    aB.Init(0.0);
    xyzRightHandSide(aXYZ, d, 0, aB);
    aGauss->Solve(aB, aX);
    storeXYZSolution(aXYZ, d, 0, aN1 + aN2, aX);
  }
  done = Standard_True;
}

void Plate_Plate::SolveTI3()
{
  buildTerms();
  const std::vector<const Plate_LinearXYZConstraint*>    aXYZ = elements(linearXYZ);
  const std::vector<const Plate_LinearScalarConstraint*> aSc  = elements(linearScalar);
  const Standard_Integer                                 aM   = order * (order + 1) / 2;
  const Standard_Integer                                 aN1  = pinpoints.Length();
  Standard_Integer                                       aN2 = 0, aN3 = 0, aNXYZTerms = 0;
  for (const Plate_LinearXYZConstraint* aC : aXYZ)
  {
    aN2 += aC->CoefficientMatrix().ColLength();
    aNXYZTerms += aC->CoefficientMatrix().RowLength();
  }
  for (const Plate_LinearScalarConstraint* aC : aSc)
    aN3 += aC->CoefficientMatrix().ColLength();
  const Standard_Integer aD     = aN1 + aN2 + aM;
  // Three blocks, one per coordinate, are followed by the scalar rows. Four pinpoint constraints
  // and one plane with order 3 give 3 * 10 + 1 = 31.
  const Standard_Integer aTotal = 3 * aD + aN3;

  math_Matrix anA(0, aTotal - 1, 0, aTotal - 1, 0.0);
  // The equations of this block are the same for x, y and z, so the kernel is evaluated for it
  // once. Entries joining two different coordinates stay 0; the coupling comes from the scalar
  // rows.
  fillXYZmatrix(anA, 0, 0, aN1, aN2);
  // The same block for the other two coordinates.
  for (Standard_Integer b = 1; b < 3; ++b)
    for (Standard_Integer i = 0; i < aD; ++i)
      std::copy(&anA(i, 0), &anA(i, 0) + aD, &anA(b * aD + i, b * aD));

  // Rows of the scalar constraints, below the diagonal.
  std::vector<Standard_Real> aTable;
  // The rows of the scalar constraints start after the three blocks, their terms after those of
  // the pinpoint and linear XYZ constraints.
  Standard_Integer           aSigmaP = 3 * aD, aTauP = aN1 + aNXYZTerms;
  for (std::size_t p = 0; p < aSc.size(); ++p)
  {
    const TColgp_Array2OfXYZ& aSp = aSc[p]->CoefficientMatrix();
    const Standard_Integer    aRp = aSp.ColLength(), aNp = aSp.RowLength();
    for (Standard_Integer c = 0; c < aN1; ++c)
    {
      aTable.resize(static_cast<std::size_t>(aNp));
      for (Standard_Integer j = 0; j < aNp; ++j)
        aTable[j] = gram(aTauP + j, c);
      for (Standard_Integer i = 0; i < aRp; ++i)
      {
        // The coefficients are vectors, so one sum yields three entries: its x, y and z go to the
        // same column c of the three coordinate blocks.
        gp_XYZ aSum(0.0, 0.0, 0.0);
        for (Standard_Integer j = 0; j < aNp; ++j)
          aSum += aSp(i + 1, j + 1) * aTable[j];
        for (Standard_Integer d = 0; d < 3; ++d)
          anA(aSigmaP + i, d * aD + c) = aSum.Coord(d + 1);
      }
    }
    Standard_Integer aRho = aN1, aTau = aN1;
    for (const Plate_LinearXYZConstraint* aC : aXYZ)
    {
      const TColStd_Array2OfReal& aCq = aC->CoefficientMatrix();
      const Standard_Integer      aNq = aCq.RowLength();
      aTable.resize(static_cast<std::size_t>(aNp) * aNq);
      for (Standard_Integer j = 0; j < aNp; ++j)
        for (Standard_Integer jj = 0; jj < aNq; ++jj)
          aTable[j * aNq + jj] = gram(aTauP + j, aTau + jj);
      for (Standard_Integer i = 0; i < aRp; ++i)
        for (Standard_Integer ii = 0; ii < aCq.ColLength(); ++ii)
        {
          gp_XYZ aSum(0.0, 0.0, 0.0);
          for (Standard_Integer j = 0; j < aNp; ++j)
          {
            // The inner sum applies the real coefficients of the XYZ row, the outer one the vector
            // coefficients of the scalar row, which gives S G C^T.
            Standard_Real aG = 0.0;
            for (Standard_Integer jj = 0; jj < aNq; ++jj)
              aG += aCq(ii + 1, jj + 1) * aTable[j * aNq + jj];
            aSum += aSp(i + 1, j + 1) * aG;
          }
          for (Standard_Integer d = 0; d < 3; ++d)
            anA(aSigmaP + i, d * aD + aRho + ii) = aSum.Coord(d + 1);
        }
      aRho += aCq.ColLength();
      aTau += aNq;
    }
    Standard_Integer k = 0;
    aTable.resize(static_cast<std::size_t>(aNp));
    for (Standard_Integer e = 0; e < order; ++e)
      for (Standard_Integer f = 0; f < order - e; ++f, ++k)
      {
        for (Standard_Integer j = 0; j < aNp; ++j)
          aTable[j] = MonomialDerivative(points[aTauP + j], e, f, derivU[aTauP + j], derivV[aTauP + j]);
        for (Standard_Integer i = 0; i < aRp; ++i)
        {
          gp_XYZ aSum(0.0, 0.0, 0.0);
          for (Standard_Integer j = 0; j < aNp; ++j)
            aSum += aSp(i + 1, j + 1) * aTable[j];
          for (Standard_Integer d = 0; d < 3; ++d)
            anA(aSigmaP + i, d * aD + aN1 + aN2 + k) = aSum.Coord(d + 1);
        }
      }
    Standard_Integer aSigmaQ = 3 * aD, aTauQ = aN1 + aNXYZTerms;
    for (std::size_t q = 0; q <= p; ++q)
    {
      const TColgp_Array2OfXYZ& aSq = aSc[q]->CoefficientMatrix();
      const Standard_Integer    aNq = aSq.RowLength();
      aTable.resize(static_cast<std::size_t>(aNp) * aNq);
      for (Standard_Integer j = 0; j < aNp; ++j)
        for (Standard_Integer jj = 0; jj < aNq; ++jj)
          aTable[j * aNq + jj] = gram(aTauP + j, aTauQ + jj);
      for (Standard_Integer i = 0; i < aRp; ++i)
        for (Standard_Integer ii = 0; ii < aSq.ColLength(); ++ii)
        {
          // Kernel terms of two scalar rows act on each other through the dot product of their
          // coefficients: (1, 0, 0) against (0, 1, 0) contributes nothing.
          Standard_Real aSum = 0.0;
          for (Standard_Integer j = 0; j < aNp; ++j)
            for (Standard_Integer jj = 0; jj < aNq; ++jj)
              aSum += aSp(i + 1, j + 1).Dot(aSq(ii + 1, jj + 1)) * aTable[j * aNq + jj];
          anA(aSigmaP + i, aSigmaQ + ii) = aSum;
        }
      aSigmaQ += aSq.ColLength();
      aTauQ += aNq;
    }
    aSigmaP += aRp;
    aTauP += aNp;
  }
  // fillXYZmatrix has already mirrored the coordinate blocks, so just the columns of the scalar
  // rows remain.
  for (Standard_Integer l = 3 * aD; l < aTotal; ++l)
    for (Standard_Integer i = 0; i < l; ++i)
      anA(i, l) = anA(l, i);

  const std::optional<math_Gauss> aGauss = factoriseRegularised(anA, aN1 + aN2, aM, 3, aD);
  if (!aGauss)
    return;

  nbUnknowns = nbPoints + aM;
  coefficients.assign(static_cast<std::size_t>(nbUnknowns), gp_XYZ(0.0, 0.0, 0.0));
  // The zeros are needed for the monomial rows of the three blocks, which no call below writes.
  math_Vector aB(0, aTotal - 1, 0.0), aX(0, aTotal - 1);
  for (Standard_Integer d = 0; d < 3; ++d)
    xyzRightHandSide(aXYZ, d + 1, d * aD, aB);
  Standard_Integer aSigma = 3 * aD;
  for (const Plate_LinearScalarConstraint* aC : aSc)
  {
    const TColgp_Array2OfXYZ&               aSp  = aC->CoefficientMatrix();
    const Plate_Array1OfPinpointConstraint& aPPC = aC->PinpointArray();
    for (Standard_Integer i = 1; i <= aSp.ColLength(); ++i, ++aSigma)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer j = 1; j <= aSp.RowLength(); ++j)
        aSum += aSp(i, j).Dot(aPPC(j).ImposedValue());
      aB(aSigma) = aSum;
    }
  }
  aGauss->Solve(aB, aX);

  for (Standard_Integer d = 0; d < 3; ++d)
    storeXYZSolution(aXYZ, d + 1, d * aD, aN1 + aN2, aX);
  aSigma              = 3 * aD;
  Standard_Integer aTau = aN1 + aNXYZTerms;
  for (const Plate_LinearScalarConstraint* aC : aSc)
  {
    const TColgp_Array2OfXYZ& aSp = aC->CoefficientMatrix();
    for (Standard_Integer j = 1; j <= aSp.RowLength(); ++j)
    {
      // The coefficient of a term is its column of S weighted by the unknowns of the rows. For a
      // plane constraint it is a multiple of the plane's normal.
      gp_XYZ aSum(0.0, 0.0, 0.0);
      for (Standard_Integer i = 1; i <= aSp.ColLength(); ++i)
        aSum += aSp(i, j) * aX(aSigma + i - 1);
      coefficients[aTau + j - 1] = aSum;
    }
    aSigma += aSp.ColLength();
    aTau += aSp.RowLength();
  }
  done = Standard_True;
}

//=================================================================================================
// Kernel and monomials

Standard_Real Plate_Plate::SolEm(const gp_XY& thePoint, const Standard_Integer theIU,
                                 const Standard_Integer theIV) const
{
  // The zero covers an unsupported pair without a message; evaluate tests the pair itself
  // beforehand so that it can raise.
  if (!isKernelPair(theIU, theIV))
    return 0.0;
  const Standard_Real aU = thePoint.X() * scaleU[1];
  const Standard_Real aV = thePoint.Y() * scaleV[1];
  Standard_Real       aR, aL;
  // Successive calls often differ in the orders of derivation alone, and this saves the logarithm.
  // The memo is keyed on scaled coordinates and R depends on nothing else, so new scales do not
  // make it stale. Evaluation writes these members although the methods are const.
  if (aU == lastU && aV == lastV)
  {
    aR = lastR;
    // The test has to be repeated for a remembered point: for coincident points the branch below
    // returns before it sets lastLogR, which then still belongs to another point.
    if (aR < THE_R_MIN)
      return 0.0;
    aL = lastLogR;
  }
  else
  {
    lastU  = aU;
    lastV  = aV;
    lastU2 = aU * aU;
    aR = lastR = lastU2 + aV * aV;
    if (aR < THE_R_MIN)
      return 0.0;
    aL = lastLogR = std::log(aR);
  }
  // The kernel was differentiated in the scaled variables; by the chain rule each order in U
  // brings 1 / du and each order in V 1 / dv.
  return kernelDerivative(aU, aV, aR, aL, theIU, theIV, order) * scaleU[theIU] * scaleV[theIV];
}

Standard_Real Plate_Plate::MonomialDerivative(const gp_XY& thePoint, const Standard_Integer theE,
                                              const Standard_Integer theF, const Standard_Integer theA,
                                              const Standard_Integer theB) const
{
  // The powers are taken of the unscaled distance to the centre, so the scale goes with the
  // degree, not with the order of derivation: for e = 2 and a = 1 the U factor is 2 (U - Uc) /
  // du^2.
  return powerDerivative(thePoint.X() - centreU, theE, theA) * powerDerivative(thePoint.Y() - centreV, theF, theB)
         * scaleU[theE] * scaleV[theF];
}

//=================================================================================================
// Evaluation

gp_XYZ Plate_Plate::evaluate(const gp_XY& thePoint, const Standard_Integer theIU,
                             const Standard_Integer theIV) const
{
  gp_XYZ aSum(0.0, 0.0, 0.0);
  // Covers both a plate that is not solved and one that is empty after Init.
  if (!done || coefficients.empty())
    return aSum;
  if (!polynomialOnly)
    for (Standard_Integer t = 0; t < nbPoints; ++t)
    {
      const Standard_Integer aI = theIU + derivU[t], aJ = theIV + derivV[t];
      // The requested orders add to those of the term. With value terms alone (6, 0) can be
      // evaluated, but a term of orders (3, 0) makes a request for (4, 0) raise. With
      // polynomialOnly set the test is not reached.
      if (!isKernelPair(aI, aJ))
        Standard_DomainError::Raise("Plate_Plate::EvaluateDerivative : unsupported derivative order");
      aSum += coefficients[t] * (termSign(derivU[t], derivV[t]) * SolEm(thePoint - points[t], aI, aJ));
    }
  // A monomial is a product of a U and a V factor, so both are tabulated once per degree; degrees
  // below the order of derivation give 0.
  Standard_Real aFU[10], aFV[10];
  for (Standard_Integer e = 0; e < order; ++e)
  {
    aFU[e] = powerDerivative(thePoint.X() - centreU, e, theIU) * scaleU[e];
    aFV[e] = powerDerivative(thePoint.Y() - centreV, e, theIV) * scaleV[e];
  }
  const gp_XYZ* aCoef = coefficients.data() + nbPoints;
  for (Standard_Integer e = 0; e < order; ++e)
    for (Standard_Integer f = 0; f < order - e; ++f, ++aCoef)
      aSum += *aCoef * (aFU[e] * aFV[f]);
  return aSum;
}

gp_XYZ Plate_Plate::Evaluate(const gp_XY& thePoint) const
{
  return evaluate(thePoint, 0, 0);
}

gp_XYZ Plate_Plate::EvaluateDerivative(const gp_XY& thePoint, const Standard_Integer theIU,
                                       const Standard_Integer theIV) const
{
  return evaluate(thePoint, theIU, theIV);
}

void Plate_Plate::CoefPol(Handle(TColgp_HArray2OfXYZ)& theCoefs) const
{
  if (!done || coefficients.empty())
    StdFail_NotDone::Raise("");
  // Entry (i, j) is the coefficient of U^i V^j. The array is square, but entries with i + j >=
  // order stay 0, since no monomial reaches that degree.
  theCoefs = new TColgp_HArray2OfXYZ(0, order - 1, 0, order - 1, gp_XYZ(0.0, 0.0, 0.0));
  // The monomials are ((U - Uc) / du)^e ((V - Vc) / dv)^f: expanded into
  // powers of U and V by the binomial theorem.
  Standard_Real aBinom[10][10];
  for (Standard_Integer n = 0; n < 10; ++n)
  {
    aBinom[n][0] = aBinom[n][n] = 1.0;
    for (Standard_Integer k = 1; k < n; ++k)
      aBinom[n][k] = aBinom[n - 1][k - 1] + aBinom[n - 1][k];
  }
  Standard_Real aPowU[10], aPowV[10];
  aPowU[0] = aPowV[0] = 1.0;
  for (Standard_Integer k = 1; k < 10; ++k)
  {
    aPowU[k] = aPowU[k - 1] * -centreU;
    aPowV[k] = aPowV[k - 1] * -centreV;
  }
  const gp_XYZ* aCoef = coefficients.data() + nbPoints;
  for (Standard_Integer e = 0; e < order; ++e)
    for (Standard_Integer f = 0; f < order - e; ++f, ++aCoef)
    {
      const gp_XYZ aC = *aCoef * (scaleU[e] * scaleV[f]);
      // For e = 2 the U factor expands to Uc^2 - 2 Uc U + U^2; its middle part is i = 1, binomial
      // 2 times -Uc to the power 1. Several monomials contribute to one entry, hence the addition.
      for (Standard_Integer i = 0; i <= e; ++i)
        for (Standard_Integer j = 0; j <= f; ++j)
          theCoefs->ChangeValue(i, j) += aC * (aBinom[e][i] * aPowU[e - i] * aBinom[f][j] * aPowV[f - j]);
    }
}

void Plate_Plate::UVConstraints(TColgp_SequenceOfXY& theSeq) const
{
  // Lists the points whose value is fixed by a directly loaded pinpoint constraint; those inside
  // linear constraints are left out. The points are appended to what theSeq already holds.
  for (const Plate_PinpointConstraint& aPPC : pinpoints)
    if (aPPC.OrderInU() == 0 && aPPC.OrderInV() == 0)
      theSeq.Append(aPPC.UVPoint());
}
