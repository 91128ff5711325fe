/*
 * Fills a table with increasing curve parameters whose points lie an equal arc length apart. The
 * constructors and Initialize overloads for 2D and 3D adaptors reduce to two templates, one
 * starting from an abscissa and one from a point count, which measure the range, choose a table
 * size and hand over to walk. That takes constantSpeedWalk where equal parameter steps mean equal
 * lengths, and otherwise generalWalk, which searches for the next point step by step. The outcome
 * sits in myParams, myNbPoints and myDone; a successful Initialize must come before NbPoints or
 * Parameter, which raise while myDone is false.
 */
#include <GCPnts_UniformAbscissa.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <CPnts_CurveTool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The parametric resolution of a length tolerance.
template <class TheCurve>
Standard_Real resolutionOf(const TheCurve& theC, const Standard_Real theToler)
{
  // Converts a length into parameter units, which is what the walks compare with. The floor keeps
  // a zero or negative tolerance from reaching the adaptor: 0 is handled as 1e-7, which on a
  // circle of radius 10 is about 1e-8 radian.
  return theC.Resolution(theToler < Precision::Confusion() ? Precision::Confusion() : theToler);
}

// Whether the curve is walked with a constant parametric step, and its
// speed then.
template <class TheCurve>
Standard_Boolean isConstantSpeed(const TheCurve& theC, Standard_Real& theSpeed)
{
  // theSpeed is written only on the paths that return true, so a caller must not read it after
  // false.
  if (theC.NbIntervals(GeomAbs_C1) > 1)
    return Standard_False;
  switch (theC.GetType())
  {
    case GeomAbs_Line:
      theSpeed = 1.0;
      return Standard_True;
    case GeomAbs_Circle:
      // The parameter of a circle is its angle, so one unit of parameter covers one radius of arc.
      theSpeed = CPnts_CurveTool::Radius(theC);
      return Standard_True;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      // Two poles give a straight segment, but with unequal weights the point moves along it at a
      // varying speed, so rational curves go to the general walk.
      if (CPnts_CurveTool::NbPoles(theC) == 2 && !CPnts_CurveTool::IsRationalPolynomial(theC))
      {
        theSpeed = CPnts_CurveTool::LinearSpeed(theC);
        return Standard_True;
      }
      return Standard_False;
    default:
      return Standard_False;
  }
}

// The constant-speed walk; returns the number of parameters written.
Standard_Integer constantSpeedWalk(TColStd_Array1OfReal& theP, const Standard_Real theAbscissa,
                                   const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theL,
                                   const Standard_Real theResolution, const Standard_Real theSpeed)
{
  const Standard_Real Ua     = std::min(theU1, theU2);
  const Standard_Real Ub     = std::max(theU1, theU2);
  // The step takes the same share of the parameter range as the abscissa takes of the length. On a
  // line over [0, 10] with abscissa 3 it is 0.3 * 10 = 3.
  const Standard_Real aDelta = (theAbscissa / theL) * (Ub - Ua);
  Standard_Integer    i      = 1;
  theP(1)                    = Ua;
  Standard_Boolean aFinished = Standard_False;
  // Slot i + 1 is tested before i grows, so nothing is written past the end of the table.
  while (!aFinished && i + 1 <= theP.Upper())
  {
    ++i;
    const Standard_Real aNext = theP(i - 1) + aDelta;
    // Repeated addition accumulates rounding, so a step landing within the resolution of the end
    // counts as the end and stores Ub exactly instead of leaving a sliver for another step.
    if (std::fabs(aNext - Ub) <= theResolution)
    {
      theP(i)   = Ub;
      aFinished = Standard_True;
    }
    else if (aNext < Ub)
      theP(i) = aNext;
    else
    {
      // The step has passed the end. On the line over [0, 10], abscissa 3 gives 0, 3, 6, 9 and a
      // remainder of 1 / 3 = 0.33 of a step, so 10 is appended and five points result. Abscissa
      // 3.3 gives 0, 3.3, 6.6, 9.9 and a remainder of 0.03, so 9.9 becomes 10 and four points
      // result. With an abscissa longer than the range i is 2 here, and the result is the two
      // ends.
      aFinished = Standard_True;
      // A remainder shorter than a tenth of the step joins the last
      // interval; the first parameter always stays.
      if (i - 1 > 1 && std::fabs(theP(i - 1) - Ub) * theSpeed / theAbscissa < 0.1)
      {
        theP(i - 1) = Ub;
        --i;
      }
      else
        theP(i) = Ub;
    }
  }
  return i;
}

// The general walk, one arc-length search per step; theNb receives the
// number of parameters written.
template <class TheCurve>
Standard_Boolean generalWalk(TheCurve& theC, TColStd_Array1OfReal& theP, const Standard_Real theAbscissa,
                             const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theL,
                             const Standard_Real theResolution, Standard_Integer& theNb)
{
  const Standard_Real Ua     = std::min(theU1, theU2);
  const Standard_Real Ub     = std::max(theU1, theU2);
  // The average step is just a starting guess for the search; the arc length asked for stays
  // theAbscissa even when this value shrinks.
  Standard_Real       aDelta = (theAbscissa / theL) * (Ub - Ua);
  Standard_Integer    i      = 1;
  theP(1)                    = Ua;
  Standard_Boolean aResult   = Standard_True;
  Standard_Boolean aFinished = Standard_False;
  while (!aFinished)
  {
    // Capped at Ub so that the search starts from a parameter inside the range.
    const Standard_Real  aGuess = std::min(theP(i) + aDelta, Ub);
    GCPnts_AbscissaPoint aStep(theC, theAbscissa, theP(i), aGuess, theResolution);
    if (aStep.IsDone())
    {
      ++i;
      const Standard_Real U = aStep.Parameter();
      if (std::fabs(U - Ub) <= theResolution)
      {
        theP(i)   = Ub;
        aFinished = Standard_True;
      }
      else if (U < Ub)
        theP(i) = U;
      else
      {
        theP(i)   = Ub;
        aFinished = Standard_True;
      }
      // A full table also ends the walk, which keeps the next ++i within bounds. The first pass
      // relies on a table of at least two slots; both callers of walk ask for more.
      if (i + 1 > theP.Upper())
        aFinished = Standard_True;
    }
    else
    {
      // The distribution has failed; the step is retried shorter only so
      // that the walk ends in a known place.
      aResult = Standard_False;
      // Each failure cuts the guess by a tenth, so even a search that keeps failing ends: from 1.0
      // it takes about 200 tries to fall to the 1e-9 of PConfusion. aResult stays false even if a
      // later try succeeds.
      aDelta -= aDelta / 10.0;
      if (aDelta <= Precision::PConfusion())
        aFinished = Standard_True;
    }
  }
  theNb = i;
  return aResult;
}
} // namespace

//=================================================================================================

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa()
    : myDone(Standard_False), myNbPoints(0), myAbscissa(0.0)
{
}

// Delegating to the default constructor gives the members defined values before Initialize runs,
// so an early return there leaves a valid object that is not done.
GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, Abscissa, Toler);
}

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                               const Standard_Real U1, const Standard_Real U2,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, Abscissa, U1, U2, Toler);
}

// The type of the second argument selects the mode: 5 asks for five points, while 5.0 asks for an
// abscissa of five units. The same holds for the Initialize overloads.
GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, NbPoints, Toler);
}

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                               const Standard_Real U1, const Standard_Real U2,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, NbPoints, U1, U2, Toler);
}

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, Abscissa, Toler);
}

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                               const Standard_Real U1, const Standard_Real U2,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, Abscissa, U1, U2, Toler);
}

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, NbPoints, Toler);
}

GCPnts_UniformAbscissa::GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                               const Standard_Real U1, const Standard_Real U2,
                                               const Standard_Real Toler)
    : GCPnts_UniformAbscissa()
{
  Initialize(C, NbPoints, U1, U2, Toler);
}

//=================================================================================================

void GCPnts_UniformAbscissa::Initialize(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                        const Standard_Real Toler)
{
  // Without bounds the range is the adaptor's own, from its first to its last parameter.
  initByAbscissa(C, Abscissa, C.FirstParameter(), C.LastParameter(), Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor3d_Curve& C, const Standard_Real Abscissa, const Standard_Real U1,
                                        const Standard_Real U2, const Standard_Real Toler)
{
  initByAbscissa(C, Abscissa, U1, U2, Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                        const Standard_Real Toler)
{
  initByNumber(C, NbPoints, C.FirstParameter(), C.LastParameter(), Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                        const Standard_Real U1, const Standard_Real U2,
                                        const Standard_Real Toler)
{
  initByNumber(C, NbPoints, U1, U2, Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                        const Standard_Real Toler)
{
  initByAbscissa(C, Abscissa, C.FirstParameter(), C.LastParameter(), Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                        const Standard_Real U1, const Standard_Real U2,
                                        const Standard_Real Toler)
{
  initByAbscissa(C, Abscissa, U1, U2, Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                        const Standard_Real Toler)
{
  initByNumber(C, NbPoints, C.FirstParameter(), C.LastParameter(), Toler);
}

void GCPnts_UniformAbscissa::Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                        const Standard_Real U1, const Standard_Real U2,
                                        const Standard_Real Toler)
{
  initByNumber(C, NbPoints, U1, U2, Toler);
}

//=================================================================================================

template <class TheCurve>
void GCPnts_UniformAbscissa::initByAbscissa(TheCurve& C, const Standard_Real Abscissa, const Standard_Real U1,
                                            const Standard_Real U2, const Standard_Real Toler)
{
  // The state is reset before any check, so an early return cannot leave an earlier result looking
  // current.
  myAbscissa = Abscissa;
  myNbPoints = 0;
  myDone     = Standard_False;
  // Parameters only ever go forward: an abscissa of 0 or less (or not a
  // number) gives nothing.
  if (!(Abscissa > 0.0))
    return;
  const Standard_Real aRes = resolutionOf(C, Toler);
  const Standard_Real L    = GCPnts_AbscissaPoint::Length(C, U1, U2, aRes);
  if (L <= Precision::Confusion())
    return;
  // The quotient is the number of steps, and the 5 adds room for the two ends and a partial last
  // step. Length 10 with abscissa 3 gives 8.33, hence 8 slots, of which the line above uses five.
  // The negated test also stops a NaN or infinite size before the cast to an integer, which would
  // be undefined for it.
  const Standard_Real aSize = L / Abscissa + 5.0;
  if (!(aSize < static_cast<Standard_Real>(IntegerLast())))
    return;
  walk(C, Abscissa, U1, U2, L, aRes, static_cast<Standard_Integer>(aSize));
}

template <class TheCurve>
void GCPnts_UniformAbscissa::initByNumber(TheCurve& C, const Standard_Integer NbPoints, const Standard_Real U1,
                                          const Standard_Real U2, const Standard_Real Toler)
{
  // Checked before anything is changed, so a refused count leaves the previous result readable. It
  // also keeps the division by NbPoints - 1 away from zero.
  if (NbPoints <= 1)
    Standard_ConstructionError::Raise("");
  myNbPoints               = 0;
  myDone                   = Standard_False;
  const Standard_Real aRes = resolutionOf(C, Toler);
  const Standard_Real L    = GCPnts_AbscissaPoint::Length(C, U1, U2, aRes);
  if (L <= Precision::Confusion())
    return;
  // Five points on a length of 10 make four intervals of 2.5. The walk then finds its own end, and
  // NbPoints() reports what it wrote, not the count asked for.
  myAbscissa = L / (NbPoints - 1);
  walk(C, myAbscissa, U1, U2, L, aRes, NbPoints + 5);
}

template <class TheCurve>
void GCPnts_UniformAbscissa::walk(TheCurve& C, const Standard_Real Abscissa, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Real L, const Standard_Real Resolution,
                                  const Standard_Integer Capacity)
{
  // A larger table from an earlier run is kept, so its upper bound says nothing about the number
  // of results; myNbPoints does.
  if (myParams.IsNull() || myParams->Upper() < Capacity)
    myParams = new TColStd_HArray1OfReal(1, Capacity);
  TColStd_Array1OfReal& aP     = myParams->ChangeArray1();
  Standard_Real         aSpeed = RealLast();
  // aSpeed is a placeholder until this call returns true, and it is used only in that branch.
  if (isConstantSpeed(C, aSpeed))
  {
    myNbPoints = constantSpeedWalk(aP, Abscissa, U1, U2, L, Resolution, aSpeed);
    myDone     = Standard_True;
  }
  else
    myDone = generalWalk(C, aP, Abscissa, U1, U2, L, Resolution, myNbPoints);
}

//=================================================================================================

Standard_Integer GCPnts_UniformAbscissa::NbPoints() const
{
  // After a failed run this raises even though myNbPoints may hold the count reached so far.
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_UniformAbscissa::NbPoints()");
  return myNbPoints;
}

// Index starts at 1 and is meant to go up to NbPoints(); the table is normally longer, and its
// remaining slots are not part of the result.
Standard_Real GCPnts_UniformAbscissa::Parameter(const Standard_Integer Index) const
{
  if (!myDone)
    StdFail_NotDone::Raise("GCPnts_UniformAbscissa::Parameter()");
  return myParams->Value(Index);
}
