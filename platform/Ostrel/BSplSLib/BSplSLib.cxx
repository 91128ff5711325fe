/*
 * Evaluates and reshapes tensor product B-spline surfaces given by a net of poles, optional
 * weights and the knots of each direction. An evaluation locates one span per direction, has the
 * patch kernel fill a buffer of homogeneous derivatives, four reals (w.P, w) to an entry, divides
 * the weight out and copies the entries into points and vectors. Knot insertion, knot removal,
 * degree elevation and unperiodizing flatten the net into one curve of high dimension, run the
 * curve routine of BSplCLib and unpack its result. BuildCache stores the Taylor coefficients of
 * one patch for CacheD0 to CacheD2. No state is held between calls, and callers size the output
 * arrays beforehand.
 */
#include <BSplSLib.hxx>
#include <BSplSLib_CacheKernel.hxx>
#include <BSplSLib_PatchKernel.hxx>

#include <BSplCLib.hxx>
#include <BSplCLib_LocalBasis.hxx>
#include <BSplCLib_SpanBasis.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Sizes the stack buffers of this code: 2 * THE_MAX_DEG local knots of a span, THE_MAX_DEG + 1
// basis values or powers. A degree above it would run past them.
constexpr Standard_Integer THE_MAX_DEG = BSplCLib_LocalBasis::MaxDegree;

typedef BSplCLib_SpanBasis SpanBasis;

// Weights count only when a direction is also flagged rational: a net passed with weights but with
// both flags false is evaluated as a plain one. PatchD0 to PatchD2, Iso, BuildCache and the knot
// routines have no such flags and go by the pointer alone.
Standard_Boolean isRational(const TColStd_Array2OfReal* theWeights, const Standard_Boolean theURat,
                            const Standard_Boolean theVRat)
{
  return theWeights != nullptr && (theURat || theVRat);
}

typedef BSplSLib_PatchKernel Kernel;

// The span of one direction located (see BSplSLib_PatchKernel::Span), and
// room for its local knots when they cannot be read in place.
struct Span
{
  Kernel::Span  s;
  // When this room is used, s.lk points into the same object, so a Span must stay where it was
  // filled: a copy would still point at the buffer of its source.
  Standard_Real buf[2 * THE_MAX_DEG];
};

// Locates the span of theU (see BSplCLib_LocalBasis::Prepare).  Flat knots
// with no span given are read in place; the other forms go through Prepare.
inline void prepare(const Standard_Real theU, const Standard_Integer theIndex, const Standard_Integer p,
                    const Standard_Boolean thePer, const TColStd_Array1OfReal& theKnots,
                    const TColStd_Array1OfInteger* theMults, Span& theSpan)
{
  // The parameter is stored before the search because both locating calls work on s.u, and the
  // kernel later receives the span alone, without theU.
  theSpan.s.u              = theU;
  const Standard_Integer j = SpanBasis::FlatSpan(theSpan.s.u, theIndex, p, thePer, theKnots, theMults);
  if (j >= 0)
  {
    // A span j of degree p needs the 2p knots j-p+1 to j+p and the p+1 poles j-p to j. For p = 3
    // and j = 5 the pointer starts at knot 3, the knots 3 to 8 are used, and the first pole is 2.
    // The knots are not copied, so theKnots must outlive theSpan.
    theSpan.s.lk    = theKnots.begin() + j - p + 1;
    theSpan.s.first = j - p;
    return;
  }
  // A negative j means that the knots cannot be read in place: Prepare then writes the local knots
  // into the buffer and returns the index of the first pole.
  theSpan.s.first = BSplCLib_LocalBasis::Prepare(theSpan.s.u, theIndex, p, thePer, theKnots, theMults, theSpan.buf);
  theSpan.s.lk    = theSpan.buf;
}

// Homogeneous derivatives of the patch of the spans located (see
// BSplSLib_PatchKernel::Patch), the spans and the weights checked against
// the net.
template <int N>
BSPLCLIB_ALWAYS_INLINE void onSpans(const Kernel::Span& theSu, const Kernel::Span& theSv,
                                    const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                                    const Standard_Integer up, const Standard_Integer vp,
                                    const Standard_Boolean theUPer, const Standard_Boolean theVPer,
                                    const Standard_Boolean theRational, const Standard_Integer theNu,
                                    const Standard_Integer theNv, Standard_Real* theH)
{
  const Standard_Integer fu = theSu.first, fv = theSv.first;
  // In these arrays ColLength is the number of rows, here the U count, and RowLength the number of
  // columns, here the V count. Swapping them goes unnoticed on a square net.
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  // A periodic direction may run past its last pole, since the kernel is given NU and NV to wrap
  // with; otherwise all p+1 poles must lie in the net. With 6 poles, degree 3 and first pole 4,
  // the last index is 7: refused when not periodic, accepted when periodic.
  if ((theUPer ? fu < 0 : (fu < 0 || fu + up >= NU)) || (theVPer ? fv < 0 : (fv < 0 || fv + vp >= NV)))
    Standard_OutOfRange::Raise("BSplSLib: poles and knots do not match");
  // The kernel walks the net from the address of its first pole, so the lower bounds of the arrays
  // no longer matter beyond this point.
  const gp_Pnt*          aP  = &thePoles.Value(thePoles.LowerRow(), thePoles.LowerCol());
  // Highest total order a + b wanted. For a rectangle it is the sum of both orders, so that no
  // entry is cut off: orders 2 and 3 give 5, the total of the corner (2, 3).
  const Standard_Integer aNt = N >= 0 ? N : theNu + theNv;
  if (theRational)
  {
    // Poles and weights are addressed with the same indices and the same NU and NV, so their
    // counts must agree; their lower bounds may differ.
    if (theWeights->ColLength() != NU || theWeights->RowLength() != NV)
      Standard_DimensionError::Raise("BSplSLib: weights and poles differ in number");
    const Standard_Real* aW = &theWeights->Value(theWeights->LowerRow(), theWeights->LowerCol());
    Kernel::PatchAt<N, true>(theSu, theSv, up, vp, theNu, theNv, aNt, aP, aW, NU, NV, theH);
  }
  else
    Kernel::PatchAt<N, false>(theSu, theSv, up, vp, theNu, theNv, aNt, aP, nullptr, NU, NV, theH);
}

// Homogeneous derivatives of the patch at (U, V) (see onSpans()); N >= 0 asks
// for the triangle a + b <= N, N < 0 for the rectangle theNu x theNv (the
// degrees for N = -2).
template <int N, bool Tell = false>
void homogeneous(const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex,
                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer up, const Standard_Integer vp,
                 const Standard_Boolean theUPer, const Standard_Boolean theVPer, const Standard_Boolean theRational,
                 const Standard_Integer theNu, const Standard_Integer theNv, Standard_Real* theH,
                 Standard_Integer* theFound = nullptr)
{
  Span aSu, aSv;
  prepare(U, theUIndex, up, theUPer, theUKnots, theUMults, aSu);
  prepare(V, theVIndex, vp, theVPer, theVKnots, theVMults, aSv);
  // Tell is a template constant, so the calls that leave it false may keep the default null
  // theFound: it is not touched.
  if (Tell)
  {
    // The zero-based flat indices of the spans, when the knots were read in place.
    theFound[0] = aSu.s.lk != aSu.buf ? aSu.s.first + up : -1;
    // The first pole is j - p, so adding the degree gives the span index back: first pole 2 and
    // degree 3 give span 5. A result of -1 tells that the knots went through the buffer, and there
    // is no flat index to hand on.
    theFound[1] = aSv.s.lk != aSv.buf ? aSv.s.first + vp : -1;
  }
  onSpans<N>(aSu.s, aSv.s, thePoles, theWeights, up, vp, theUPer, theVPer, theRational, theNu, theNv, theH);
}

// Derivatives of the surface into theH (see homogeneous), rational or not:
// the triangle a + b <= N for N >= 0, the rectangle theNu x theNv else.
template <int N, bool Tell = false>
void evalSurface(const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex,
                 const Standard_Integer theVIndex, const TColgp_Array2OfPnt& thePoles,
                 const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUKnots,
                 const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                 const TColStd_Array1OfInteger* theVMults, const Standard_Integer up, const Standard_Integer vp,
                 const Standard_Boolean theURat, const Standard_Boolean theVRat, const Standard_Boolean theUPer,
                 const Standard_Boolean theVPer, const Standard_Integer theNu, const Standard_Integer theNv,
                 Standard_Real* theH, Standard_Integer* theFound = nullptr)
{
  // Decided once, so that the kernel and the division below agree on whether the fourth real of
  // each entry is a weight.
  const Standard_Boolean aRat = isRational(theWeights, theURat, theVRat);
  homogeneous<N, Tell>(U, V, theUIndex, theVIndex, thePoles, theWeights, theUKnots, theVKnots, theUMults,
                       theVMults, up, vp, theUPer, theVPer, aRat, theNu, theNv, theH, theFound);
  // The buffer holds derivatives of w.P and w until here; this step turns them in place into
  // derivatives of the surface itself. The quotient rule for order (a, b) uses the lower orders
  // too, which is why they are computed even when the caller wants a single derivative.
  Kernel::DivideOut<N>(aRat, theNu, theNv, theH);
}

// The span theJ (zero-based flat index) of flat knots of degree p, U taken
// as it is.
BSPLCLIB_ALWAYS_INLINE Kernel::Span spanAt(const Standard_Real U, const Standard_Integer theJ,
                                           const Standard_Integer p, const TColStd_Array1OfReal& theFlat)
{
  // The span reads the knots j-p+1 to j+p, and both ends must exist. With 10 flat knots and degree
  // 3, j may be 2 to 6 here. This covers the knots only; whether the poles of the span exist is
  // tested afterwards in onSpans.
  if (p < 0 || p > THE_MAX_DEG || theJ - p + 1 < 0 || theJ + p > theFlat.Length() - 1)
    Standard_OutOfRange::Raise("BSplSLib: span outside the knots");
  return Kernel::OnFlat(U, theJ, p, theFlat.begin());
}

// Derivatives of the surface on the patch of the spans given (see PatchD0).
template <int N>
BSPLCLIB_ALWAYS_INLINE void evalPatch(const Standard_Real U, const Standard_Real V, const Standard_Integer theUSpan,
                                      const Standard_Integer theVSpan, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights,
                                      const TColStd_Array1OfReal& theUFlatKnots,
                                      const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer up,
                                      const Standard_Integer vp, const Standard_Boolean theUPer,
                                      const Standard_Boolean theVPer, Standard_Real* theH)
{
  const Kernel::Span aSu = spanAt(U, theUSpan, up, theUFlatKnots);
  const Kernel::Span aSv = spanAt(V, theVSpan, vp, theVFlatKnots);
  // There are no rational flags on this path: passing weights is what makes the patch rational.
  const Standard_Boolean aRat = theWeights != nullptr;
  onSpans<N>(aSu, aSv, thePoles, theWeights, up, vp, theUPer, theVPer, aRat, N, N, theH);
  Kernel::DivideOut<N>(aRat, N, N, theH);
}

// Reads entry (a, b) of a derivative buffer. Rows are theNv + 1 entries long, so theNv must be the
// V order the buffer was filled with: for order 2, entry (1, 1) starts at real (1 * 3 + 1) * 4 =
// 16. The fourth real, the weight, is left out.
inline gp_Vec vecAt(const Standard_Real* theH, const Standard_Integer theNv, const Standard_Integer a,
                    const Standard_Integer b)
{
  const Standard_Real* e = theH + (a * (theNv + 1) + b) * 4;
  return gp_Vec(e[0], e[1], e[2]);
}

// Entry (0, 0) comes first whatever the orders are, so no stride is needed here.
inline gp_Pnt pntAt(const Standard_Real* theH)
{
  return gp_Pnt(theH[0], theH[1], theH[2]);
}

// The point and first derivatives of the triangle of order 1 in theH.
inline void firstOrder(const Standard_Real* theH, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  // With two entries to a row, the V derivative starts at real 4 and the U derivative at real 8.
  theP  = pntAt(theH);
  theVu = vecAt(theH, 1, 1, 0);
  theVv = vecAt(theH, 1, 0, 1);
}

// The point, first and second derivatives of the triangle of order 2 in theH.
inline void secondOrder(const Standard_Real* theH, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu,
                        gp_Vec& theVvv, gp_Vec& theVuv)
{
  // With three entries to a row, the reals start at 12 for U, 4 for V, 24 for UU, 8 for VV and 16
  // for UV. The entries (1, 2), (2, 1) and (2, 2) have room in the buffer but lie outside the
  // triangle a + b <= 2, so they must not be read.
  theP   = pntAt(theH);
  theVu  = vecAt(theH, 2, 1, 0);
  theVv  = vecAt(theH, 2, 0, 1);
  theVuu = vecAt(theH, 2, 2, 0);
  theVvv = vecAt(theH, 2, 0, 2);
  theVuv = vecAt(theH, 2, 1, 1);
}
} // namespace

// Shared parameter list of the evaluators. BSPLSLIB_EVAL_PASS refers to these parameters by name,
// so renaming or reordering one here means changing the other macro and the calls spelled out in
// HomogeneousD0 and HomogeneousD1 as well.
#define BSPLSLIB_EVAL_ARGS                                                                                        \
  const Standard_Real U, const Standard_Real V, const Standard_Integer theUIndex, const Standard_Integer theVIndex, \
    const TColgp_Array2OfPnt &thePoles, const TColStd_Array2OfReal *theWeights,                                   \
    const TColStd_Array1OfReal &theUKnots, const TColStd_Array1OfReal &theVKnots,                                 \
    const TColStd_Array1OfInteger *theUMults, const TColStd_Array1OfInteger *theVMults,                           \
    const Standard_Integer theUDegree, const Standard_Integer theVDegree, const Standard_Boolean theURational,    \
    const Standard_Boolean theVRational, const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic
#define BSPLSLIB_EVAL_PASS(N, theNu, theNv, theH)                                                                     \
  evalSurface<N>(U, V, theUIndex, theVIndex, thePoles, theWeights, theUKnots, theVKnots, theUMults, theVMults,        \
                 theUDegree, theVDegree, theURational, theVRational, theUPeriodic, theVPeriodic, theNu, theNv, theH)

// Order 0 needs one entry of four reals; the weight, if any, has already been divided out when the
// point is read.
void BSplSLib::D0(BSPLSLIB_EVAL_ARGS, gp_Pnt& theP)
{
  Standard_Real aH[4];
  BSPLSLIB_EVAL_PASS(0, 0, 0, aH);
  theP = pntAt(aH);
}

// The buffer is a full square of (1 + 1) x (1 + 1) entries although the triangle of order 1 fills
// three of them, because entries are addressed by row and column.
void BSplSLib::D1(BSPLSLIB_EVAL_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  Standard_Real aH[4 * 4];
  BSPLSLIB_EVAL_PASS(1, 1, 1, aH);
  firstOrder(aH, theP, theVu, theVv);
}

// Nine entries of four reals: the square of side 3 that holds the triangle of order 2. Note the
// order of the results, both pure second derivatives before the mixed one.
void BSplSLib::D2(BSPLSLIB_EVAL_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv,
                  gp_Vec& theVuv)
{
  Standard_Real aH[9 * 4];
  BSPLSLIB_EVAL_PASS(2, 2, 2, aH);
  secondOrder(aH, theP, theVu, theVv, theVuu, theVvv, theVuv);
}

// Parameter list for flat knots: there are no multiplicities and no span indices, since the span
// is searched and reported back.
#define BSPLSLIB_FLAT_ARGS                                                                                       \
  const Standard_Real U, const Standard_Real V, const TColgp_Array2OfPnt &thePoles,                             \
    const TColStd_Array2OfReal *theWeights, const TColStd_Array1OfReal &theUFlatKnots,                          \
    const TColStd_Array1OfReal &theVFlatKnots, const Standard_Integer theUDegree,                               \
    const Standard_Integer theVDegree, const Standard_Boolean theURational, const Standard_Boolean theVRational, \
    const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic
// Null multiplicities mark the knots as flat, and the zero indices ask for a search. The true
// argument makes evalSurface report the spans found, so each function using this macro must have a
// parameter named theSpans.
#define BSPLSLIB_FLAT_PASS(N, theH)                                                                                \
  evalSurface<N, true>(U, V, 0, 0, thePoles, theWeights, theUFlatKnots, theVFlatKnots, nullptr, nullptr, theUDegree,    \
                 theVDegree, theURational, theVRational, theUPeriodic, theVPeriodic, N, N, theH, theSpans)

// Evaluates like D0 and also returns the zero-based flat spans of U and V. They can be given to
// PatchD0, PatchD1 or PatchD2 to evaluate again on the same patch without a search. An entry of -1
// means that there is no such index, so callers must test for it before reusing the pair.
void BSplSLib::SpanD0(BSPLSLIB_FLAT_ARGS, gp_Pnt& theP, Standard_Integer theSpans[2])
{
  Standard_Real aH[4];
  BSPLSLIB_FLAT_PASS(0, aH);
  theP = pntAt(aH);
}

void BSplSLib::SpanD1(BSPLSLIB_FLAT_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, Standard_Integer theSpans[2])
{
  Standard_Real aH[4 * 4];
  BSPLSLIB_FLAT_PASS(1, aH);
  firstOrder(aH, theP, theVu, theVv);
}

// The spans are written before the patch is evaluated, so they can already be set when a mismatch
// of poles and knots raises an exception.
void BSplSLib::SpanD2(BSPLSLIB_FLAT_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu,
                      gp_Vec& theVvv, gp_Vec& theVuv, Standard_Integer theSpans[2])
{
  Standard_Real aH[9 * 4];
  BSPLSLIB_FLAT_PASS(2, aH);
  secondOrder(aH, theP, theVu, theVv, theVuu, theVvv, theVuv);
}

#undef BSPLSLIB_FLAT_PASS
#undef BSPLSLIB_FLAT_ARGS

// Parameter list for spans already known. Instead of one-based knot positions it takes zero-based
// flat indices, as SpanD0 to SpanD2 report them, and it has no rational flags.
#define BSPLSLIB_PATCH_ARGS                                                                                        \
  const Standard_Real U, const Standard_Real V, const Standard_Integer theUSpan, const Standard_Integer theVSpan,   \
    const TColgp_Array2OfPnt &thePoles, const TColStd_Array2OfReal *theWeights,                                   \
    const TColStd_Array1OfReal &theUFlatKnots, const TColStd_Array1OfReal &theVFlatKnots,                         \
    const Standard_Integer theUDegree, const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,     \
    const Standard_Boolean theVPeriodic
#define BSPLSLIB_PATCH_PASS(N, theH)                                                                               \
  evalPatch<N>(U, V, theUSpan, theVSpan, thePoles, theWeights, theUFlatKnots, theVFlatKnots, theUDegree,           \
               theVDegree, theUPeriodic, theVPeriodic, theH)

// Evaluates the polynomial piece of the given spans even if U or V lies outside them, in which
// case that piece is extended. The caller therefore chooses the side on which a knot value is
// evaluated, and must bring a periodic parameter into the span beforehand.
void BSplSLib::PatchD0(BSPLSLIB_PATCH_ARGS, gp_Pnt& theP)
{
  Standard_Real aH[4];
  BSPLSLIB_PATCH_PASS(0, aH);
  theP = pntAt(aH);
}

void BSplSLib::PatchD1(BSPLSLIB_PATCH_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  Standard_Real aH[4 * 4];
  BSPLSLIB_PATCH_PASS(1, aH);
  firstOrder(aH, theP, theVu, theVv);
}

// Costs no knot search; otherwise the buffer and the reading of its entries are those of D2.
void BSplSLib::PatchD2(BSPLSLIB_PATCH_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu,
                       gp_Vec& theVvv, gp_Vec& theVuv)
{
  Standard_Real aH[9 * 4];
  BSPLSLIB_PATCH_PASS(2, aH);
  secondOrder(aH, theP, theVu, theVv, theVuu, theVvv, theVuv);
}

#undef BSPLSLIB_PATCH_PASS
#undef BSPLSLIB_PATCH_ARGS

// Fills the triangle of order 3, ten of the sixteen entries, and reads each of the ten.
void BSplSLib::D3(BSPLSLIB_EVAL_ARGS, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv, gp_Vec& theVuu, gp_Vec& theVvv,
                  gp_Vec& theVuv, gp_Vec& theVuuu, gp_Vec& theVvvv, gp_Vec& theVuuv, gp_Vec& theVuvv)
{
  Standard_Real aH[16 * 4];
  BSPLSLIB_EVAL_PASS(3, 3, 3, aH);
  theP    = pntAt(aH);
  theVu   = vecAt(aH, 3, 1, 0);
  theVv   = vecAt(aH, 3, 0, 1);
  theVuu  = vecAt(aH, 3, 2, 0);
  theVvv  = vecAt(aH, 3, 0, 2);
  theVuv  = vecAt(aH, 3, 1, 1);
  theVuuu = vecAt(aH, 3, 3, 0);
  theVvvv = vecAt(aH, 3, 0, 3);
  // The mixed third derivatives are easily swapped: (2, 1) starts at real (2 * 4 + 1) * 4 = 36 and
  // (1, 2) at (1 * 4 + 2) * 4 = 24.
  theVuuv = vecAt(aH, 3, 2, 1);
  theVuvv = vecAt(aH, 3, 1, 2);
}

// One derivative of any order. The whole rectangle up to (theNu, theNv) is computed and its last
// entry returned; orders (0, 0) give the point as a vector.
void BSplSLib::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer theNu,
                  const Standard_Integer theNv, const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                  const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                  const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                  const TColStd_Array1OfInteger* theUMults, const TColStd_Array1OfInteger* theVMults,
                  const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                  const Standard_Boolean theURational, const Standard_Boolean theVRational,
                  const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic, gp_Vec& theVn)
{
  if (theNu < 0 || theNv < 0)
    Standard_OutOfRange::Raise("BSplSLib::DN: negative order");
  // A polynomial of degree p has no derivative beyond order p, so the answer is zero without any
  // evaluation, and the poles and knots are then not checked. This does not hold for a quotient,
  // whose derivatives go on past the degree, hence the test for weights.
  if (!isRational(theWeights, theURational, theVRational) && (theNu > theUDegree || theNv > theVDegree))
  {
    theVn = gp_Vec(0, 0, 0);
    return;
  }
  constexpr Standard_Integer aSmall = 64;
  Standard_Real              aBuf[aSmall * 4];
  std::vector<Standard_Real> aBig;
  Standard_Real*             aH = aBuf;
  // Orders (7, 7) need 8 * 8 = 64 entries and stay on the stack; (8, 7) need 72 and go to the
  // heap. The vector is declared outside this block because aH points into it until the end.
  if ((theNu + 1) * (theNv + 1) > aSmall)
  {
    aBig.resize(static_cast<size_t>((theNu + 1) * (theNv + 1)) * 4);
    aH = aBig.data();
  }
  // A negative N selects the rectangle with orders known only at run time. The same isRational
  // test is made inside, so the shortcut above and the division agree.
  BSPLSLIB_EVAL_PASS(-1, theNu, theNv, aH);
  theVn = vecAt(aH, theNv, theNu, theNv);
}

// Returns the numerator w.P and the denominator w separately, with no division. The surface point
// is theN / theD.
void BSplSLib::HomogeneousD0(BSPLSLIB_EVAL_ARGS, gp_Pnt& theN, Standard_Real& theD)
{
  const Standard_Boolean aRat = isRational(theWeights, theURational, theVRational);
  Standard_Real          aH[4];
  homogeneous<0>(U, V, theUIndex, theVIndex, thePoles, theWeights, theUKnots, theVKnots, theUMults, theVMults,
                 theUDegree, theVDegree, theUPeriodic, theVPeriodic, aRat, 0, 0, aH);
  theN = pntAt(aH);
  // A plain net has denominator 1; the fourth real is not relied on in that case.
  theD = aRat ? aH[3] : 1.0;
}

void BSplSLib::HomogeneousD1(BSPLSLIB_EVAL_ARGS, gp_Pnt& theN, gp_Vec& theNu, gp_Vec& theNv, Standard_Real& theD,
                             Standard_Real& theDu, Standard_Real& theDv)
{
  const Standard_Boolean aRat = isRational(theWeights, theURational, theVRational);
  Standard_Real          aH[16];
  homogeneous<1>(U, V, theUIndex, theVIndex, thePoles, theWeights, theUKnots, theVKnots, theUMults, theVMults,
                 theUDegree, theVDegree, theUPeriodic, theVPeriodic, aRat, 1, 1, aH);
  theN  = pntAt(aH);
  theNu = vecAt(aH, 1, 1, 0);
  theNv = vecAt(aH, 1, 0, 1);
  theD  = aRat ? aH[3] : 1.0;
  // Offsets of the weight in entries (1, 0) and (0, 1): reals 11 and 7. Without weights the
  // denominator is the constant 1, so both of its derivatives are zero.
  theDu = aRat ? aH[(1 * 2 + 0) * 4 + 3] : 0.0;
  theDv = aRat ? aH[(0 * 2 + 1) * 4 + 3] : 0.0;
}

#undef BSPLSLIB_EVAL_ARGS
#undef BSPLSLIB_EVAL_PASS

// Extracts the curve at a fixed U (theIsU) or a fixed V. The net is contracted in the fixed
// direction with the basis values at theParam, giving one curve pole for each row or column that
// remains. The knots, degree and periodicity passed are those of the fixed direction; the curve
// keeps the knots of the other one.
void BSplSLib::Iso(const Standard_Real theParam, const Standard_Boolean theIsU, const TColgp_Array2OfPnt& thePoles,
                   const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                   const TColStd_Array1OfInteger* theMults, const Standard_Integer theDegree,
                   const Standard_Boolean thePeriodic, TColgp_Array1OfPnt& theCPoles, TColStd_Array1OfReal* theCWeights)
{
  const Standard_Integer p  = theDegree;
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  const Standard_Integer aNbFixed = theIsU ? NU : NV, aNbCurve = theIsU ? NV : NU;
  if (theCPoles.Length() != aNbCurve || (theCWeights != nullptr && theCWeights->Length() != aNbCurve))
    Standard_DimensionError::Raise("BSplSLib::Iso: wrong size of the curve arrays");
  // Any weights given make the net rational here, even if all are equal, so there must be
  // somewhere to store those of the curve.
  if (theWeights != nullptr && theCWeights == nullptr)
    Standard_ConstructionError::Raise("BSplSLib::Iso: a rational net needs curve weights");
  if (theWeights != nullptr && (theWeights->ColLength() != NU || theWeights->RowLength() != NV))
    Standard_DimensionError::Raise("BSplSLib: weights and poles differ in number");
  Standard_Real          u = theParam;
  Standard_Real          aLK[2 * THE_MAX_DEG];
  // Prepare works on the local copy u, which is then also the parameter given to Values, so that
  // the basis values and the local knots belong together.
  const Standard_Integer aFirst = BSplCLib_LocalBasis::Prepare(u, 0, p, thePeriodic, theKnots, theMults, aLK);
  if (!thePeriodic && (aFirst < 0 || aFirst + p >= aNbFixed))
    Standard_OutOfRange::Raise("BSplSLib: poles and knots do not match");
  Standard_Real aN[THE_MAX_DEG + 1];
  BSplCLib_LocalBasis::Values(u, p, aLK, aN);
  for (Standard_Integer k = 0; k < aNbCurve; ++k)
  {
    gp_XYZ        aSum(0, 0, 0);
    Standard_Real aW = 0.0;
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      // Wraps the pole index in a periodic direction: with 6 poles, first pole 4 and degree 3 the
      // poles are 4, 5, 0 and 1. When not periodic, the test above already keeps the index in
      // range.
      const Standard_Integer f = (aFirst + r) % aNbFixed;
      const Standard_Integer i = theIsU ? f : k, j = theIsU ? k : f;
      const Standard_Real    w =
        theWeights != nullptr ? theWeights->Value(theWeights->LowerRow() + i, theWeights->LowerCol() + j) : 1.0;
      // Sums w.P and w separately. Two poles at x = 0 and x = 4 with weights 1 and 3 and basis
      // values 0.5 give a sum of 6 and a weight of 2, hence x = 3 after the division, where plain
      // poles would give 2.
      aSum += thePoles.Value(thePoles.LowerRow() + i, thePoles.LowerCol() + j).XYZ() * (aN[r] * w);
      aW += aN[r] * w;
    }
    theCPoles(theCPoles.Lower() + k) = gp_Pnt(theWeights != nullptr ? aSum / aW : aSum);
    // Curve weights passed along with a plain net are still filled, with ones, so the caller does
    // not read stale values.
    if (theCWeights != nullptr)
      (*theCWeights)(theCWeights->Lower() + k) = theWeights != nullptr ? aW : 1.0;
  }
}

namespace
{
// Reverses the order of the rows or columns so that the one-based position theLast comes first,
// counting down and wrapping around. With 5 rows, theLast = 5 is a plain reversal, while theLast =
// 3 takes the old rows 3, 2, 1, 5, 4; a periodic net can thus choose its new start.
template <class T>
void reverseNet(TCollection_Array2<T>& theNet, const Standard_Integer theLast, const Standard_Boolean theUDirection)
{
  const Standard_Integer     NU = theNet.ColLength(), NV = theNet.RowLength();
  const Standard_Integer     aLen = theUDirection ? NU : NV;
  const TCollection_Array2<T> anOld(theNet);
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
    {
      const Standard_Integer k   = theUDirection ? i : j;
      // The remainder of a negative number is negative in C++, so the length is added and the
      // remainder taken again: theLast = 3, k = 3 and length 5 give -1, then 4.
      const Standard_Integer src = (((theLast - (k + 1)) % aLen) + aLen) % aLen;
      const Standard_Integer si = theUDirection ? src : i, sj = theUDirection ? j : src;
      theNet(theNet.LowerRow() + i, theNet.LowerCol() + j) = anOld(anOld.LowerRow() + si, anOld.LowerCol() + sj);
    }
}

// The net as a curve in one direction: pole k is row k (theUDirection) or
// column k, as (other count) x g reals, homogeneous (w.P, w) when weighted.
TColStd_Array1OfReal netToCurve(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                                const Standard_Boolean theUDirection, Standard_Integer& theDim)
{
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  if (theWeights != nullptr && (theWeights->ColLength() != NU || theWeights->RowLength() != NV))
    Standard_DimensionError::Raise("BSplSLib: weights and poles differ in number");
  // Reals per pole. The curve algorithms combine reals linearly, which is right for (w.P, w) but
  // not for P alone once the weights differ.
  const Standard_Integer g      = theWeights != nullptr ? 4 : 3;
  const Standard_Integer aNb    = theUDirection ? NU : NV;
  const Standard_Integer anOther = theUDirection ? NV : NU;
  // A whole row or column becomes a single point of the curve, so one run of a curve algorithm
  // treats all of them alike. A weighted net of 4 x 3 poles taken along U gives 4 points of 3 * 4
  // = 12 reals.
  theDim                        = anOther * g;
  TColStd_Array1OfReal aRes(1, aNb * theDim);
  Standard_Real*       r = aRes.begin();
  for (Standard_Integer k = 0; k < aNb; ++k)
    for (Standard_Integer o = 0; o < anOther; ++o)
    {
      const Standard_Integer i = theUDirection ? k : o, j = theUDirection ? o : k;
      const gp_Pnt&          P = thePoles.Value(thePoles.LowerRow() + i, thePoles.LowerCol() + j);
      const Standard_Real    w =
        theWeights != nullptr ? theWeights->Value(theWeights->LowerRow() + i, theWeights->LowerCol() + j) : 1.0;
      // Position k along the curve is the outer index. In that 4 x 3 net, row 2 and column 1 start
      // at real (2 * 3 + 1) * 4 = 28. curveToNet must use the same layout.
      Standard_Real* e = r + (static_cast<size_t>(k) * anOther + o) * g;
      e[0]             = P.X() * w;
      e[1]             = P.Y() * w;
      e[2]             = P.Z() * w;
      if (g == 4)
        e[3] = w;
    }
  return aRes;
}

// Inverse of netToCurve: takes the blocks of 3 or 4 reals apart, divides by the weight and stores
// poles and weights in arrays of any lower bounds.
void curveToNet(const TColStd_Array1OfReal& theCurve, const Standard_Boolean theRational,
                const Standard_Boolean theUDirection, TColgp_Array2OfPnt& thePoles, TColStd_Array2OfReal* theWeights)
{
  const Standard_Integer g  = theRational ? 4 : 3;
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  if (theCurve.Length() != NU * NV * g
      || (theWeights != nullptr && (theWeights->ColLength() != NU || theWeights->RowLength() != NV)))
    Standard_DimensionError::Raise("BSplSLib: wrong size of the new net");
  // The poles are stored divided, so a rational result without its weights would describe another
  // surface; it is refused.
  if (theRational && theWeights == nullptr)
    Standard_ConstructionError::Raise("BSplSLib: a rational net needs new weights");
  const Standard_Integer anOther = theUDirection ? NV : NU;
  const Standard_Real*   c       = theCurve.begin();
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
    {
      const Standard_Integer k = theUDirection ? i : j, o = theUDirection ? j : i;
      const Standard_Real*   e = c + (static_cast<size_t>(k) * anOther + o) * g;
      // For a plain curve w is 1, which leaves the coordinates as they are and fills the optional
      // new weights with ones.
      const Standard_Real    w = theRational ? e[3] : 1.0;
      thePoles(thePoles.LowerRow() + i, thePoles.LowerCol() + j) = gp_Pnt(e[0] / w, e[1] / w, e[2] / w);
      if (theWeights != nullptr)
        (*theWeights)(theWeights->LowerRow() + i, theWeights->LowerCol() + j) = w;
    }
}

// Checks that the new net has theNb poles along the direction treated and theOther across it. The
// total checked in curveToNet is not enough: a 3 x 4 net has as many poles as a 4 x 3 one.
void checkNet(const TColgp_Array2OfPnt& theNet, const Standard_Boolean theUDirection, const Standard_Integer theNb,
              const Standard_Integer theOther)
{
  const Standard_Integer NU = theNet.ColLength(), NV = theNet.RowLength();
  if ((theUDirection ? NU : NV) != theNb || (theUDirection ? NV : NU) != theOther)
    Standard_DimensionError::Raise("BSplSLib: wrong size of the new net");
}
} // namespace

void BSplSLib::Reverse(TColgp_Array2OfPnt& thePoles, const Standard_Integer theLast, const Standard_Boolean theUDirection)
{
  reverseNet(thePoles, theLast, theUDirection);
}

// Poles and weights are reversed by separate calls; both need the same theLast and direction, or
// the weights end up on other poles.
void BSplSLib::Reverse(TColStd_Array2OfReal& theWeights, const Standard_Integer theLast,
                       const Standard_Boolean theUDirection)
{
  reverseNet(theWeights, theLast, theUDirection);
}

// Tells whether the weights of a block vary by more than theEpsilon. Equal weights cancel in the
// quotient, so 2, 2, 2 is not rational. The indices are the array's own, the bounds are inclusive,
// and the first entry is read at once, so the block must not be empty.
Standard_Boolean BSplSLib::IsRational(const TColStd_Array2OfReal& theWeights, const Standard_Integer theI1,
                                      const Standard_Integer theI2, const Standard_Integer theJ1,
                                      const Standard_Integer theJ2, const Standard_Real theEpsilon)
{
  Standard_Real aMin = theWeights(theI1, theJ1), aMax = aMin;
  for (Standard_Integer i = theI1; i <= theI2; ++i)
    for (Standard_Integer j = theJ1; j <= theJ2; ++j)
    {
      aMin = std::min(aMin, theWeights(i, j));
      aMax = std::max(aMax, theWeights(i, j));
    }
  // The spread is compared as it is, not relative to the size of the weights: 1 and 1.5 are
  // rational for an epsilon of 0.1, and so are 1000 and 1000.5.
  return aMax - aMin > theEpsilon;
}

void BSplSLib::InsertKnots(const Standard_Boolean theUDirection, const Standard_Integer theDegree,
                           const Standard_Boolean thePeriodic, const TColgp_Array2OfPnt& thePoles,
                           const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                           const TColStd_Array1OfInteger& theMults, const TColStd_Array1OfReal& theAddKnots,
                           const TColStd_Array1OfInteger* theAddMults, TColgp_Array2OfPnt& theNewPoles,
                           TColStd_Array2OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                           TColStd_Array1OfInteger& theNewMults, const Standard_Real theEpsilon,
                           const Standard_Boolean theAdd)
{
  Standard_Integer aNbP = 0, aNbK = 0;
  // Gives the pole count after insertion, against which the new net is checked below, and refuses
  // an insertion that cannot be made before any output is written.
  if (!BSplCLib::PrepareInsertKnots(theDegree, thePeriodic, theKnots, theMults, theAddKnots, theAddMults, aNbP,
                                    aNbK, theEpsilon, theAdd))
    Standard_ConstructionError::Raise("BSplSLib::InsertKnots: impossible insertion");
  Standard_Integer           aDim;
  const TColStd_Array1OfReal aCurve = netToCurve(thePoles, theWeights, theUDirection, aDim);
  // Dividing the dimension by the reals per pole gives back the pole count across the direction,
  // which insertion does not change.
  checkNet(theNewPoles, theUDirection, aNbP, aDim / (theWeights != nullptr ? 4 : 3));
  TColStd_Array1OfReal aNewCurve(1, aNbP * aDim);
  // The new knots and multiplicities are written straight into the caller's arrays; the poles pass
  // through aNewCurve because they still have to be divided by their weights.
  BSplCLib::InsertKnots(theDegree, thePeriodic, aDim, aCurve, theKnots, theMults, theAddKnots, theAddMults, aNewCurve,
                        theNewKnots, theNewMults, theEpsilon, theAdd);
  curveToNet(aNewCurve, theWeights != nullptr, theUDirection, theNewPoles, theNewWeights);
}

// Lowers the multiplicity of a knot to theMult if the surface stays within the tolerance. A return
// of false leaves the new poles, weights and knots as they were. theIndex is used to read theMults
// before any test, so it must lie within its bounds.
Standard_Boolean BSplSLib::RemoveKnot(const Standard_Boolean theUDirection, const Standard_Integer theIndex,
                                      const Standard_Integer theMult, const Standard_Integer theDegree,
                                      const Standard_Boolean thePeriodic, const TColgp_Array2OfPnt& thePoles,
                                      const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                                      const TColStd_Array1OfInteger& theMults, TColgp_Array2OfPnt& theNewPoles,
                                      TColStd_Array2OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                                      TColStd_Array1OfInteger& theNewMults, const Standard_Real theTolerance)
{
  Standard_Integer           aDim;
  const TColStd_Array1OfReal aCurve = netToCurve(thePoles, theWeights, theUDirection, aDim);
  const Standard_Integer     g      = theWeights != nullptr ? 4 : 3;
  const Standard_Integer     aNb    = aCurve.Length() / aDim;
  // Number of times the knot is removed, which is also the number of poles lost. Multiplicity 3
  // lowered to 1 gives 2; a negative target counts as 0, and a target at or above the present
  // multiplicity gives 0.
  const Standard_Integer     aStep  = std::max(theMults(theIndex) - std::max(theMult, 0), 0);
  Standard_Real              aTol   = theTolerance;
  if (theWeights != nullptr)
  {
    // Homogeneous tolerance from the smallest weight and the largest pole.
    Standard_Real aWMin = RealLast(), aPMax = 0.0;
    for (Standard_Integer i = theWeights->LowerRow(); i <= theWeights->UpperRow(); ++i)
      for (Standard_Integer j = theWeights->LowerCol(); j <= theWeights->UpperCol(); ++j)
        aWMin = std::min(aWMin, (*theWeights)(i, j));
    for (Standard_Integer i = thePoles.LowerRow(); i <= thePoles.UpperRow(); ++i)
      for (Standard_Integer j = thePoles.LowerCol(); j <= thePoles.UpperCol(); ++j)
        aPMax = std::max(aPMax, thePoles(i, j).XYZ().Modulus());
    // An error in (w.P, w) grows when divided by a small weight, and an error in w is scaled by
    // the size of the poles. The tolerance is tightened for both: 0.01 with smallest weight 0.5
    // and farthest pole at distance 4 becomes 0.01 * 0.5 / 5 = 0.001.
    aTol = theTolerance * aWMin / (1.0 + aPMax);
  }
  TColStd_Array1OfReal    aNewCurve(1, std::max((aNb - aStep) * aDim, 1));
  // The knot leaves the list only if its multiplicity drops to zero; otherwise the count stays and
  // just the multiplicity changes.
  const Standard_Integer  aNbK = theKnots.Length() - ((theMult <= 0 && aStep > 0) ? 1 : 0);
  TColStd_Array1OfReal    aK(1, aNbK);
  TColStd_Array1OfInteger aM(1, aNbK);
  // At least one pole must remain. The arrays above are given a length of at least 1, so they can
  // be declared before this test.
  if (aStep > 0 && aNb - aStep < 1)
    return Standard_False;
  // The knots and poles go to local arrays first, so that a refusal does not leave the caller with
  // half a result.
  if (!BSplCLib::RemoveKnot(theIndex, theMult, theDegree, thePeriodic, aDim, aCurve, theKnots, theMults, aNewCurve,
                            aK, aM, aTol, g))
    return Standard_False;
  // Nothing to remove is a success: the old curve is taken over unchanged, and its length fits
  // because no pole was lost.
  if (aStep == 0)
    aNewCurve.Assign(aCurve);
  checkNet(theNewPoles, theUDirection, aNb - aStep, aDim / g);
  if (theNewKnots.Length() != aNbK || theNewMults.Length() != aNbK)
    Standard_DimensionError::Raise("BSplSLib::RemoveKnot: wrong size of the new knot arrays");
  curveToNet(aNewCurve, theWeights != nullptr, theUDirection, theNewPoles, theNewWeights);
  theNewKnots.Assign(aK);
  theNewMults.Assign(aM);
  return Standard_True;
}

// Raises the degree in one direction. The number of new poles is worked out first, since the new
// net has to be checked and the curve allocated before the curve routine runs.
void BSplSLib::IncreaseDegree(const Standard_Boolean theUDirection, const Standard_Integer theDegree,
                              const Standard_Integer theNewDegree, const Standard_Boolean thePeriodic,
                              const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                              const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                              TColgp_Array2OfPnt& theNewPoles, TColStd_Array2OfReal* theNewWeights,
                              TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults)
{
  const Standard_Integer t = theNewDegree - theDegree;
  // Pole count of the result (see BSplCLib::IncreaseDegree).
  Standard_Integer aNbP = 0;
  // Each distinct knot gains t in multiplicity, which keeps the continuity there. The last knot of
  // a period repeats the first and is not counted: multiplicities 1, 1, 1, 1 raised from degree 2
  // to 3 give 3 * 2 = 6 poles.
  if (thePeriodic)
  {
    for (Standard_Integer i = theMults.Lower(); i < theMults.Upper(); ++i)
      aNbP += theMults(i) + t;
  }
  else
  {
    const Standard_Integer aF = BSplCLib::FirstUKnotIndex(theDegree, theMults);
    const Standard_Integer aL = BSplCLib::LastUKnotIndex(theDegree, theMults);
    // The first span needs degree + 1 poles and each knot inside the domain adds its new
    // multiplicity. Multiplicities 3, 1, 3 raised from degree 2 to 3 give 4 + (1 + 1) = 6 poles.
    aNbP                      = theNewDegree + 1;
    for (Standard_Integer i = aF + 1; i < aL; ++i)
      aNbP += theMults(i) + t;
  }
  Standard_Integer           aDim;
  const TColStd_Array1OfReal aCurve = netToCurve(thePoles, theWeights, theUDirection, aDim);
  checkNet(theNewPoles, theUDirection, aNbP, aDim / (theWeights != nullptr ? 4 : 3));
  TColStd_Array1OfReal aNewCurve(1, std::max(aNbP * aDim, 1));
  BSplCLib::IncreaseDegree(theDegree, theNewDegree, thePeriodic, aDim, aCurve, theKnots, theMults, aNewCurve,
                           theNewKnots, theNewMults);
  curveToNet(aNewCurve, theWeights != nullptr, theUDirection, theNewPoles, theNewWeights);
}

// Rewrites one periodic direction as an ordinary one. The other direction only passes through as
// part of the dimension of the curve.
void BSplSLib::Unperiodize(const Standard_Boolean theUDirection, const Standard_Integer theDegree,
                           const TColStd_Array1OfInteger& theMults, const TColStd_Array1OfReal& theKnots,
                           const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                           TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewKnots,
                           TColgp_Array2OfPnt& theNewPoles, TColStd_Array2OfReal* theNewWeights)
{
  Standard_Integer aNbK, aNbP;
  // The pole count of the result depends only on the degree and the multiplicities, so the new net
  // can be checked before the curve is built.
  BSplCLib::PrepareUnperiodize(theDegree, theMults, aNbK, aNbP);
  Standard_Integer           aDim;
  const TColStd_Array1OfReal aCurve = netToCurve(thePoles, theWeights, theUDirection, aDim);
  checkNet(theNewPoles, theUDirection, aNbP, aDim / (theWeights != nullptr ? 4 : 3));
  TColStd_Array1OfReal aNewCurve(1, aNbP * aDim);
  BSplCLib::Unperiodize(theDegree, aDim, theMults, theKnots, aCurve, theNewMults, theNewKnots, aNewCurve);
  curveToNet(aNewCurve, theWeights != nullptr, theUDirection, theNewPoles, theNewWeights);
}

namespace
{
// Bound of the derivative in one direction (theUDirection: along rows).
Standard_Real derivativeBound(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                              const Standard_Boolean theUDirection, const TColStd_Array1OfReal& theFlat,
                              const Standard_Integer p, Standard_Real& theWide)
{
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  const Standard_Integer aNb = theUDirection ? NU : NV, anOther = theUDirection ? NV : NU;
  const Standard_Real*   t   = theFlat.begin();
  const Standard_Integer aLen = theFlat.Length();
  // The full width of the knots, handed back so that Resolution has an answer when the derivative
  // is zero.
  theWide                     = aLen > 0 ? t[aLen - 1] - t[0] : 0.0;
  // Number of basis functions on the flat knots. In a periodic direction it can exceed the number
  // of poles, hence the remainders below. Degree 0 or a single function leaves nothing to
  // differentiate.
  const Standard_Integer anExt = aLen - p - 1;
  if (p < 1 || anExt < 2)
    return 0.0;
  // Lets the loops below be written once: k runs along the direction treated and o across it,
  // whichever of them is the row.
  auto aPole = [&](const Standard_Integer k, const Standard_Integer o) -> const gp_Pnt& {
    return theUDirection ? thePoles(thePoles.LowerRow() + k, thePoles.LowerCol() + o)
                         : thePoles(thePoles.LowerRow() + o, thePoles.LowerCol() + k);
  };
  auto aWeight = [&](const Standard_Integer k, const Standard_Integer o) {
    if (theWeights == nullptr)
      return 1.0;
    return theUDirection ? (*theWeights)(theWeights->LowerRow() + k, theWeights->LowerCol() + o)
                         : (*theWeights)(theWeights->LowerRow() + o, theWeights->LowerCol() + k);
  };
  Standard_Real aWMin = 1.0, aWMax = 1.0, aDiam = 0.0;
  if (theWeights != nullptr)
  {
    aWMin = RealLast();
    aWMax = 0.0;
    // The box starts inside out so that the first pole sets both corners. Its diagonal bounds the
    // distance between two points of the surface when the weights are positive.
    gp_XYZ aLo(RealLast(), RealLast(), RealLast()), aHi(-RealLast(), -RealLast(), -RealLast());
    for (Standard_Integer k = 0; k < aNb; ++k)
      for (Standard_Integer o = 0; o < anOther; ++o)
      {
        aWMin            = std::min(aWMin, aWeight(k, o));
        aWMax            = std::max(aWMax, aWeight(k, o));
        const gp_XYZ& xyz = aPole(k, o).XYZ();
        aLo.SetCoord(std::min(aLo.X(), xyz.X()), std::min(aLo.Y(), xyz.Y()), std::min(aLo.Z(), xyz.Z()));
        aHi.SetCoord(std::max(aHi.X(), xyz.X()), std::max(aHi.Y(), xyz.Y()), std::max(aHi.Z(), xyz.Z()));
      }
    aDiam = (aHi - aLo).Modulus();
  }
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 0; i + 1 < anExt; ++i)
  {
    // The derivative is itself a spline with poles p * (P[i+1] - P[i]) / (t[i+p+1] - t[i+1]), and
    // its length cannot exceed that of the longest one. The loop looks for this maximum over all
    // rows or columns.
    const Standard_Real dt = t[i + p + 1] - t[i + 1];
    // Knots of full multiplicity give an empty interval, whose term takes no part in the
    // derivative; skipping it avoids a division by zero.
    if (!(dt > 0.0))
      continue;
    const Standard_Integer i0 = i % aNb, i1 = (i + 1) % aNb;
    for (Standard_Integer o = 0; o < anOther; ++o)
    {
      const Standard_Real aDiff = aPole(i1, o).Distance(aPole(i0, o));
      // With weights, the change of the weight moves the point too, by at most the diagonal of the
      // box, and the division costs up to 1 / aWMin. For p = 2, a pole distance of 3, dt = 1,
      // weights 1 and 2 and a diagonal of 5 this gives 2 * (2 * 3 + 1 * 5) / 1 = 22, against 6
      // without weights.
      const Standard_Real aVal  = theWeights == nullptr
                                    ? p * aDiff / dt
                                    : p * (aWMax * aDiff + std::fabs(aWeight(i1, o) - aWeight(i0, o)) * aDiam)
                                        / (dt * aWMin);
      aMax = std::max(aMax, aVal);
    }
  }
  return aMax;
}

// Gives flat knots in either case: null multiplicities mean that they are flat already and are
// copied, otherwise each knot is repeated by its multiplicity.
TColStd_Array1OfReal flatOf(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                            const Standard_Integer p, const Standard_Boolean thePeriodic)
{
  if (theMults == nullptr)
  {
    TColStd_Array1OfReal aCopy(1, theKnots.Length());
    aCopy.Assign(theKnots);
    return aCopy;
  }
  TColStd_Array1OfReal aFlat(1, BSplCLib::KnotSequenceLength(*theMults, p, thePeriodic));
  BSplCLib::KnotSequence(theKnots, *theMults, p, thePeriodic, aFlat);
  return aFlat;
}
} // namespace

// Finds parameter steps that move the point by no more than theTolerance3D. Each direction is
// bounded alone, so a step in both at once can move it by up to twice the tolerance.
void BSplSLib::Resolution(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                          const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                          const TColStd_Array1OfInteger* theUMults, const TColStd_Array1OfInteger* theVMults,
                          const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                          const Standard_Boolean theURational, const Standard_Boolean theVRational,
                          const Standard_Boolean theUPeriodic, const Standard_Boolean theVPeriodic,
                          const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                          Standard_Real& theVTolerance)
{
  // Dropping the pointer when no direction is flagged rational lets derivativeBound decide by the
  // pointer alone.
  const TColStd_Array2OfReal* aW = isRational(theWeights, theURational, theVRational) ? theWeights : nullptr;
  const TColStd_Array1OfReal  aUFlat = flatOf(theUKnots, theUMults, theUDegree, theUPeriodic);
  const TColStd_Array1OfReal  aVFlat = flatOf(theVKnots, theVMults, theVDegree, theVPeriodic);
  Standard_Real               aWideU, aWideV;
  const Standard_Real aDu = derivativeBound(thePoles, aW, Standard_True, aUFlat, theUDegree, aWideU);
  const Standard_Real aDv = derivativeBound(thePoles, aW, Standard_False, aVFlat, theVDegree, aWideV);
  // Tolerance divided by the largest speed: 0.001 with a bound of 20 gives 0.00005. If the surface
  // does not move in a direction, any step will do and the whole knot range is returned.
  theUTolerance           = aDu > 0.0 ? theTolerance3D / aDu : aWideU;
  theVTolerance           = aDv > 0.0 ? theTolerance3D / aDv : aWideV;
}

// Stores the patch at (U, V) as a polynomial in (u - U) / theUSpanDomain and (v - V) /
// theVSpanDomain. A later evaluation must use the same origin and the same lengths, or the
// coefficients do not fit.
void BSplSLib::BuildCache(const Standard_Real U, const Standard_Real V, const Standard_Real theUSpanDomain,
                          const Standard_Real theVSpanDomain, const Standard_Boolean theUPeriodic,
                          const Standard_Boolean theVPeriodic, const Standard_Integer theUDegree,
                          const Standard_Integer theVDegree, const Standard_Integer theUIndex,
                          const Standard_Integer theVIndex, const TColStd_Array1OfReal& theUFlatKnots,
                          const TColStd_Array1OfReal& theVFlatKnots, const TColgp_Array2OfPnt& thePoles,
                          const TColStd_Array2OfReal* theWeights, TColgp_Array2OfPnt& theCachePoles,
                          TColStd_Array2OfReal* theCacheWeights)
{
  const Standard_Integer up = theUDegree, vp = theVDegree;
  // The cache arrays may be larger than the degrees ask for; only the first up + 1 rows and vp + 1
  // columns are written, and the rest keeps its contents.
  if (theCachePoles.ColLength() < up + 1 || theCachePoles.RowLength() < vp + 1
      || (theCacheWeights != nullptr
          && (theCacheWeights->ColLength() < up + 1 || theCacheWeights->RowLength() < vp + 1)))
    Standard_DimensionError::Raise("BSplSLib::BuildCache: cache too small for the degrees");
  if (theWeights != nullptr && theCacheWeights == nullptr)
    Standard_ConstructionError::Raise("BSplSLib::BuildCache: rational poles need cache weights");
  // The derivatives of the patch, on the stack for the usual degrees.
  constexpr Standard_Integer aSmall = 8 * 8;
  Standard_Real              aBuf[aSmall * 4];
  std::vector<Standard_Real> aBig;
  Standard_Real*             aH = aBuf;
  if ((up + 1) * (vp + 1) > aSmall)
  {
    aBig.resize(static_cast<size_t>((up + 1) * (vp + 1)) * 4);
    aH = aBig.data();
  }
  // All derivatives up to the degrees are needed, since the piece is a polynomial of exactly these
  // degrees. They are not divided by the weight: w.P and w are polynomials with a finite
  // expansion, their quotient in general is not.
  homogeneous<-2>(U, V, theUIndex, theVIndex, thePoles, theWeights, theUFlatKnots, theVFlatKnots, nullptr, nullptr,
                  up, vp, theUPeriodic, theVPeriodic, theWeights != nullptr, up, vp, aH);
  // Taylor coefficients: derivative (a, b) times du^a dv^b / (a! b!).
  gp_Pnt*                aC       = &theCachePoles.ChangeValue(theCachePoles.LowerRow(), theCachePoles.LowerCol());
  // Rows are as long as the caller's array, which can be more than vp + 1, so poles and weights
  // each step by their own row length.
  const Standard_Integer aCStride = theCachePoles.RowLength();
  Standard_Real* aCW = nullptr;
  if (theCacheWeights != nullptr)
    aCW = &theCacheWeights->ChangeValue(theCacheWeights->LowerRow(), theCacheWeights->LowerCol());
  const Standard_Integer aWStride = theCacheWeights != nullptr ? theCacheWeights->RowLength() : 0;
  // Powers with their factorials, dv^b / b!, built by one multiplication each: a length of 0.5
  // gives 1, 0.5 and 0.125. Working out the factorials apart would let them grow large first.
  Standard_Real          aSv[THE_MAX_DEG + 1];
  aSv[0] = 1.0;
  for (Standard_Integer b = 1; b <= vp; ++b)
    aSv[b] = aSv[b - 1] * (theVSpanDomain / b);
  Standard_Real aSu = 1.0;
  for (Standard_Integer a = 0; a <= up; ++a)
  {
    // The same recurrence for U, carried from row to row; row 0 keeps the factor 1.
    if (a > 0)
      aSu *= theUSpanDomain / a;
    for (Standard_Integer b = 0; b <= vp; ++b)
    {
      const Standard_Real* e = aH + (a * (vp + 1) + b) * 4;
      const Standard_Real  f = aSu * aSv[b];
      aC[static_cast<size_t>(a) * aCStride + b].SetCoord(e[0] * f, e[1] * f, e[2] * f);
      // Plain poles with a weight cache store the constant polynomial 1, a single 1 at (0, 0) and
      // zeros elsewhere, so that evaluating the cache as rational divides by 1.
      if (aCW != nullptr)
        aCW[static_cast<size_t>(a) * aWStride + b] =
          theWeights != nullptr ? e[3] * f : ((a == 0 && b == 0) ? 1.0 : 0.0);
    }
  }
}

namespace
{
// Derivatives up to the order N (0 .. 2) of the cached patch into theH
// (the triangle of homogeneous(), then the quotient when rational), with
// respect to U and V.
template <int N>
void evalCache(const Standard_Real U, const Standard_Real V, const Standard_Integer up, const Standard_Integer vp,
               const Standard_Real theUParam, const Standard_Real theVParam, const Standard_Real theULength,
               const Standard_Real theVLength, const TColgp_Array2OfPnt& thePoles,
               const TColStd_Array2OfReal* theWeights, Standard_Real* theH)
{
  // Tested before the addresses are taken, because the kernel works on bare pointers and strides
  // and cannot see how large the arrays are.
  if (up < 0 || vp < 0 || up > THE_MAX_DEG || vp > THE_MAX_DEG || thePoles.ColLength() < up + 1
      || thePoles.RowLength() < vp + 1
      || (theWeights != nullptr && (theWeights->ColLength() < up + 1 || theWeights->RowLength() < vp + 1)))
    Standard_DimensionError::Raise("BSplSLib: cache too small for the degrees");
  const gp_Pnt*        aC = &thePoles.Value(thePoles.LowerRow(), thePoles.LowerCol());
  const Standard_Real* aW =
    theWeights != nullptr ? &theWeights->Value(theWeights->LowerRow(), theWeights->LowerCol()) : nullptr;
  // The quotient is taken only when Scaled returns true. theH is laid out as in evalSurface, so
  // pntAt and vecAt read it in the same way.
  if (BSplSLib_CacheKernel::Scaled<N>(U, V, up, vp, theUParam, theVParam, theULength, theVLength, aC,
                                      thePoles.RowLength(), aW, theWeights != nullptr ? theWeights->RowLength() : 0,
                                      theH))
    Kernel::Quotient<N>(N, N, N, theH);
}
} // namespace

// Evaluates from the coefficients of BuildCache. No knots are passed and no span is searched, so
// it is up to the caller to see that (U, V) belongs to the cached patch; outside it the same
// polynomial is simply extended.
void BSplSLib::CacheD0(const Standard_Real U, const Standard_Real V, const Standard_Integer theUDegree,
                       const Standard_Integer theVDegree, const Standard_Real theUCacheParameter,
                       const Standard_Real theVCacheParameter, const Standard_Real theUSpanLength,
                       const Standard_Real theVSpanLength, const TColgp_Array2OfPnt& thePoles,
                       const TColStd_Array2OfReal* theWeights, gp_Pnt& theP)
{
  Standard_Real aH[4];
  evalCache<0>(U, V, theUDegree, theVDegree, theUCacheParameter, theVCacheParameter, theUSpanLength,
               theVSpanLength, thePoles, theWeights, aH);
  theP = pntAt(aH);
}

void BSplSLib::CacheD1(const Standard_Real U, const Standard_Real V, const Standard_Integer theUDegree,
                       const Standard_Integer theVDegree, const Standard_Real theUCacheParameter,
                       const Standard_Real theVCacheParameter, const Standard_Real theUSpanLength,
                       const Standard_Real theVSpanLength, const TColgp_Array2OfPnt& thePoles,
                       const TColStd_Array2OfReal* theWeights, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv)
{
  Standard_Real aH[4 * 4];
  evalCache<1>(U, V, theUDegree, theVDegree, theUCacheParameter, theVCacheParameter, theUSpanLength,
               theVSpanLength, thePoles, theWeights, aH);
  theP  = pntAt(aH);
  theVu = vecAt(aH, 1, 1, 0);
  theVv = vecAt(aH, 1, 0, 1);
}

// The derivatives are with respect to U and V, not to the scaled parameters of the cache, so they
// compare directly with those of D2.
void BSplSLib::CacheD2(const Standard_Real U, const Standard_Real V, const Standard_Integer theUDegree,
                       const Standard_Integer theVDegree, const Standard_Real theUCacheParameter,
                       const Standard_Real theVCacheParameter, const Standard_Real theUSpanLength,
                       const Standard_Real theVSpanLength, const TColgp_Array2OfPnt& thePoles,
                       const TColStd_Array2OfReal* theWeights, gp_Pnt& theP, gp_Vec& theVu, gp_Vec& theVv,
                       gp_Vec& theVuu, gp_Vec& theVvv, gp_Vec& theVuv)
{
  Standard_Real aH[9 * 4];
  evalCache<2>(U, V, theUDegree, theVDegree, theUCacheParameter, theVCacheParameter, theUSpanLength,
               theVSpanLength, thePoles, theWeights, aH);
  theP   = pntAt(aH);
  theVu  = vecAt(aH, 2, 1, 0);
  theVv  = vecAt(aH, 2, 0, 1);
  theVuu = vecAt(aH, 2, 2, 0);
  theVvv = vecAt(aH, 2, 0, 2);
  theVuv = vecAt(aH, 2, 1, 1);
}

namespace
{
// Tensor interpolation of a grid of values (NU x NV points of theDim reals,
// U index outer) in place: first along U, then along V.
void interpolateGrid(const Standard_Integer up, const Standard_Integer vp, const TColStd_Array1OfReal& theUFlat,
                     const TColStd_Array1OfReal& theVFlat, const TColStd_Array1OfReal& theUParams,
                     const TColStd_Array1OfReal& theVParams, const Standard_Integer NU, const Standard_Integer NV,
                     const Standard_Integer theDim, std::vector<Standard_Real>& theGrid, Standard_Integer& theInv)
{
  // Order 0 for each parameter: the conditions are values only, no derivatives.
  TColStd_Array1OfInteger aUOrders(1, NU), aVOrders(1, NV);
  aUOrders.Init(0);
  aVOrders.Init(0);
  // Along U: NU poles of NV * theDim reals (the grid as stored).
  TColStd_Array1OfReal aAlongU(1, NU * NV * theDim);
  // The grid has U as outer index, so it can be read as NU points of NV * theDim reals without
  // rearranging, and all columns are solved in one call.
  std::copy(theGrid.begin(), theGrid.end(), aAlongU.begin());
  BSplCLib::Interpolate(up, theUFlat, theUParams, aUOrders, NV * theDim, aAlongU, theInv);
  // theGrid is written only at the very end, so a failure in either direction leaves the caller's
  // values as they were.
  if (theInv != 0)
    return;
  // Along V: NV poles of NU * theDim reals.
  TColStd_Array1OfReal aAlongV(1, NU * NV * theDim);
  // Swaps the two indices so that V becomes the outer one, as the second solve needs. With NU = 3,
  // NV = 2 and one real per point, the value of (2, 0) moves from position 4 to position 2.
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
      for (Standard_Integer d = 0; d < theDim; ++d)
        aAlongV.begin()[(static_cast<size_t>(j) * NU + i) * theDim + d] =
          aAlongU.begin()[(static_cast<size_t>(i) * NV + j) * theDim + d];
  BSplCLib::Interpolate(vp, theVFlat, theVParams, aVOrders, NU * theDim, aAlongV, theInv);
  if (theInv != 0)
    return;
  // Swaps back, so that the grid has its old layout and now holds poles instead of values.
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
      for (Standard_Integer d = 0; d < theDim; ++d)
        theGrid[(static_cast<size_t>(i) * NV + j) * theDim + d] =
          aAlongV.begin()[(static_cast<size_t>(j) * NU + i) * theDim + d];
}
} // namespace

// On entry thePoles holds the points to pass through, point (i, j) at the i-th U and j-th V
// parameter; on success they are replaced by the poles of the surface. As many parameters as poles
// are required in each direction.
void BSplSLib::Interpolate(const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                           const TColStd_Array1OfReal& theUFlatKnots, const TColStd_Array1OfReal& theVFlatKnots,
                           const TColStd_Array1OfReal& theUParameters, const TColStd_Array1OfReal& theVParameters,
                           TColgp_Array2OfPnt& thePoles, Standard_Integer& theInversionProblem)
{
  const Standard_Integer NU = thePoles.ColLength(), NV = thePoles.RowLength();
  if (NU != theUParameters.Length() || NV != theVParameters.Length())
    Standard_DimensionError::Raise("BSplSLib::Interpolate: wrong number of parameters");
  std::vector<Standard_Real> aGrid(static_cast<size_t>(NU) * NV * 3);
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
    {
      const gp_Pnt& P = thePoles(thePoles.LowerRow() + i, thePoles.LowerCol() + j);
      for (Standard_Integer d = 0; d < 3; ++d)
        aGrid[(static_cast<size_t>(i) * NV + j) * 3 + d] = P.Coord(d + 1);
    }
  interpolateGrid(theUDegree, theVDegree, theUFlatKnots, theVFlatKnots, theUParameters, theVParameters, NU, NV, 3,
                  aGrid, theInversionProblem);
  // The points are still intact here, and theInversionProblem carries the code of the direction
  // that failed.
  if (theInversionProblem != 0)
    return;
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
    {
      const Standard_Real* e = aGrid.data() + (static_cast<size_t>(i) * NV + j) * 3;
      thePoles(thePoles.LowerRow() + i, thePoles.LowerCol() + j) = gp_Pnt(e[0], e[1], e[2]);
    }
}

// Multiplies the surface by a scalar function and expresses the product on new knots and degrees
// by interpolation. The result is exact only if the product belongs to the new spline space;
// otherwise it agrees with it at the interpolation points.
void BSplSLib::FunctionMultiply(const BSplSLib_EvaluatorFunction& theFunction, const Standard_Integer theUDegree,
                                const Standard_Integer theVDegree, const TColStd_Array1OfReal& theUKnots,
                                const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger* theUMults,
                                const TColStd_Array1OfInteger* theVMults, const TColgp_Array2OfPnt& thePoles,
                                const TColStd_Array2OfReal* theWeights, const TColStd_Array1OfReal& theUFlatKnots,
                                const TColStd_Array1OfReal& theVFlatKnots, const Standard_Integer theNewUDegree,
                                const Standard_Integer theNewVDegree, TColgp_Array2OfPnt& theNewNumerator,
                                TColStd_Array2OfReal& theNewDenominator, Standard_Integer& theStatus)
{
  // Flat knots fix the number of poles: 12 knots and degree 3 give 12 - 3 - 1 = 8.
  const Standard_Integer NU = theUFlatKnots.Length() - theNewUDegree - 1;
  const Standard_Integer NV = theVFlatKnots.Length() - theNewVDegree - 1;
  if (NU < 1 || NV < 1 || theNewNumerator.ColLength() != NU || theNewNumerator.RowLength() != NV
      || theNewDenominator.ColLength() != NU || theNewDenominator.RowLength() != NV)
    Standard_DimensionError::Raise("BSplSLib::FunctionMultiply: wrong size of the new net");
  TColStd_Array1OfReal aUPar(1, NU), aVPar(1, NV);
  // One parameter for each new pole, chosen from the new knots, so that the interpolation has as
  // many conditions as unknowns in each direction.
  BSplCLib::BuildSchoenbergPoints(theNewUDegree, theUFlatKnots, aUPar);
  BSplCLib::BuildSchoenbergPoints(theNewVDegree, theVFlatKnots, aVPar);
  std::vector<Standard_Real> aGrid(static_cast<size_t>(NU) * NV * 4);
  const Standard_Boolean     aRat = theWeights != nullptr;
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
    {
      const Standard_Real u = aUPar(i + 1), v = aVPar(j + 1);
      Standard_Real       a = 0.0;
      Standard_Integer    anErr = 0;
      theFunction.Evaluate(0, u, v, a, anErr);
      // A failure of the function ends the work at once with its code as status; the new net has
      // not been touched yet.
      if (anErr != 0)
      {
        theStatus = anErr;
        return;
      }
      gp_Pnt        aN;
      Standard_Real aD;
      // The homogeneous form is sampled because w.P and w are piecewise polynomials, which a
      // spline can reproduce, while their quotient in general is not. Zero indices ask for the
      // span to be searched at each point.
      HomogeneousD0(u, v, 0, 0, thePoles, theWeights, theUKnots, theVKnots, theUMults, theVMults, theUDegree,
                    theVDegree, aRat, aRat, Standard_False, Standard_False, aN, aD);
      Standard_Real* e = aGrid.data() + (static_cast<size_t>(i) * NV + j) * 4;
      e[0]             = a * aN.X();
      e[1]             = a * aN.Y();
      e[2]             = a * aN.Z();
      // Numerator and denominator are both multiplied by the function. For plain poles aD is 1, so
      // the denominator becomes the function itself.
      e[3]             = a * aD;
    }
  Standard_Integer anInv = 0;
  // Four reals to a point: numerator and denominator go through the same solve and end on the same
  // knots.
  interpolateGrid(theNewUDegree, theNewVDegree, theUFlatKnots, theVFlatKnots, aUPar, aVPar, NU, NV, 4, aGrid, anInv);
  if (anInv != 0)
  {
    theStatus = anInv;
    return;
  }
  for (Standard_Integer i = 0; i < NU; ++i)
    for (Standard_Integer j = 0; j < NV; ++j)
    {
      const Standard_Real* e = aGrid.data() + (static_cast<size_t>(i) * NV + j) * 4;
      // The numerator is stored as it is, not divided by the denominator, so it must not be taken
      // for the poles of a rational surface.
      theNewNumerator(theNewNumerator.LowerRow() + i, theNewNumerator.LowerCol() + j) = gp_Pnt(e[0], e[1], e[2]);
      theNewDenominator(theNewDenominator.LowerRow() + i, theNewDenominator.LowerCol() + j) = e[3];
    }
  theStatus = 0;
}
