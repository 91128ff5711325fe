// The rule of the inner integral of the areas, knot span by knot span:
// the integral of a function as smooth as the area element along a line
// (u moving at a fixed v, or v at a fixed u) over a part of a span, by the
// Gauss rule on as many equal pieces as the span needs.
//
// Each use is checked where it is made: the rule is compared with the
// next finer one on the same range, whose value it takes, and climbs the
// rungs (the rules of 1 to 7 points, then of 7 points on 2, 4, .. 16
// pieces, checked by the Kronrod rule of 15 on the same pieces) until the
// two agree within SpanTol of the integral (or of the range's length
// times the element's mean, where the element vanishes along a line).  A
// span keeps the rung it last needed on the lines of each span across
// (and on the integrals across, for a primitive integrated along a side),
// where the next such line's check starts: a smooth span costs a few
// values, and a feature of the surface on lines no other line sees is met
// where it lies, raising the rung of the lines near it only.  A span no
// rung takes (the element vanishing like a root inside or at an end) is
// left to the adaptive rule, whose stopping short of its tolerance is kept
// (IsShort).
#ifndef BRepGProp_SpanRule_HeaderFile
#define BRepGProp_SpanRule_HeaderFile

#include <BRepGProp_Knots.hxx>
#include <BRepGProp_Quadrature.hxx>

#include <array>
#include <vector>

class BRepGProp_SpanRule
{
public:
  DEFINE_STANDARD_ALLOC

  // The agreement asked of the two rules, relative; the pieces of the
  // finest rung.
  static constexpr double SpanTol  = 1.0e-11;
  static constexpr int    MaxSplit = 16;
  // A part of a span at most this fraction of the loops' box, taken by its
  // middle value: its error a cube of that fraction.
  static constexpr double Sliver = 1.0e-6;

  // Forgets the rungs of the spans: theUBreaks and theVBreaks (kept by the
  // caller meanwhile) cut the directions from now on, the loops lie in
  // [theU0, theU1] x [theV0, theV1], where the element's mean is theMean.
  Standard_EXPORT void Prepare(const std::vector<double>& theUBreaks, const std::vector<double>& theVBreaks,
                               const double theU0, const double theU1, const double theV0, const double theV1,
                               const double theMean);

  // Whether an adaptive rule on a span stopped short of its tolerance
  // since Prepare.
  bool IsShort() const noexcept { return myShort; }

  // The integral of theF from theA to theB along u (theIsU) or v, span by
  // span between the breaks of Prepare, each by its rule (see above), on
  // the line at theFixed of the other parameter (null: theF an integral
  // across): theF is to be as smooth as the element along that line.
  // Where no Gauss rule takes a span, the adaptive rule to theTol
  // relative, theAbs absolute per unit of length.
  template <class F>
  double Spans(const bool theIsU, const double theA, const double theB, const double* theFixed,
               const double theTol, const double theAbs, const F& theF)
  {
    const int                  d        = theIsU ? 0 : 1;
    const std::vector<double>& aBreaks  = *myBreaks[d];
    const std::vector<double>& anAcross = *myBreaks[1 - d];
    const std::size_t          aRow     = theFixed == nullptr ? myNbRows[d] - 1
                                        : myNbRows[d] > 2
                                          ? static_cast<std::size_t>(
                                              std::upper_bound(anAcross.begin(), anAcross.end(), *theFixed)
                                              - anAcross.begin())
                                          : 0;
    double aSum = 0.0;
    BRepGProp_Knots::Walk(std::min(theA, theB), std::max(theA, theB), aBreaks,
                          [&](const std::size_t theK, const double theFrom, const double theTo) {
                            const std::size_t anIndex = theK * myNbRows[d] + aRow;
                            Rung aSpare;
                            Rung& aRung = anIndex < myRungs[d].size() ? myRungs[d][anIndex] : aSpare;
                            aSum += onSpan(theIsU, aRung, theFrom, theTo, theTol, theAbs, theF);
                          });
    return theB < theA ? -aSum : aSum;
  }

private:
  struct Rung
  {
    int  Index = -1;    // to NbRules - 1: that rule once; beyond: the last on 2^(Index - NbRules + 1) pieces
    bool Rough = false; // none of them: the adaptive rule
  };

  // The integral of theF over [theA, theB], within a span along u
  // (theIsU) or v whose rung on the line is theRung.
  template <class F>
  double onSpan(const bool theIsU, Rung& aRung, const double theA, const double theB, const double theTol,
                const double theAbs, const F& theF)
  {
    typedef BRepGProp_Quadrature Q;
    // A sliver (the primitive started a hair off a knot line) takes the
    // middle value.
    if (theB - theA <= Sliver * (myBox[theIsU ? 1 : 3] - myBox[theIsU ? 0 : 2]))
      return (theB - theA) * theF(0.5 * (theA + theB));
    if (!aRung.Rough)
    {
      const double aFloor = SpanTol * myMean * (theB - theA);
      // The finer rule of the last rung tried, the coarser of the next
      // where they are the same rule.
      double aLast   = 0.0;
      bool   hasLast = false;
      for (int r = std::max(0, aRung.Index);; ++r)
      {
        const int aNb     = pieces(r);
        double    aCoarse = 0.0, aFine = 0.0;
        if (r + 1 >= Q::NbRules)
          aFine = Q::KronrodPieces(theA, theB, aNb, theF, aCoarse);
        else
        {
          aCoarse = hasLast ? aLast : Q::GaussPieces(theA, theB, Q::Rule(r), 1, theF);
          aFine   = Q::GaussPieces(theA, theB, Q::Rule(r + 1), 1, theF);
        }
        if (std::abs(aFine - aCoarse) <= SpanTol * std::abs(aFine) + aFloor)
        {
          aRung.Index = r;
          return aFine;
        }
        if (aNb >= MaxSplit)
          break;
        aLast   = aFine;
        hasLast = r + 2 < Q::NbRules;
      }
      aRung.Rough = true;
    }
    // Short where what it left is above what the loops' integrals allow
    // it, relative to the span's part.
    std::array<double, 1> aSum{};
    double                aLeft = 0.0;
    Q::Integrate(theA, theB, [&](const double s) { return std::array<double, 1>{theF(s)}; }, theTol,
                 theAbs * (theB - theA), Q::Depth, aSum, false, aLeft);
    if (aLeft > std::max(Q::LineTol * std::abs(aSum[0]), std::max(1.0, Q::LineTol / theTol) * theAbs * (theB - theA)))
      myShort = true;
    return aSum[0];
  }

  // The pieces of a rung.
  static int pieces(const int theRung)
  {
    return theRung < BRepGProp_Quadrature::NbRules ? 1 : 1 << std::min(theRung - BRepGProp_Quadrature::NbRules + 1, 30);
  }

  // Along u and v: the breaks, the rungs of span k on the lines of the
  // span j across at k * rows + j (the last row the integrals across; one
  // row of lines where spans times spans across would be too many).
  const std::vector<double>* myBreaks[2] = {nullptr, nullptr};
  std::vector<Rung>          myRungs[2];
  std::size_t                myNbRows[2] = {1, 1};
  double            myBox[4] = {0.0, 0.0, 0.0, 0.0};
  double            myMean   = 0.0;
  bool              myShort  = false;
};

#endif
