/*
 * Places vertices on a conic line and puts them in their final order. AddVertex filters and shifts
 * each vertex against the marked ends, while ComputeVertexParameters later cleans the whole list.
 * Both work on the shared list myVtx, whose positions change with each removal or sort, so the
 * loops restart after a change and the end indices are set last.
 */
#include <IntPatch_GLine.hxx>

#include <Precision.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IntPatch_GLine, IntPatch_Line)

namespace
{
const Standard_Real THE_2PI = 6.283185307179586;

// The parameter tolerance of the vertex rules.
const Standard_Real THE_PTOL = 1000.0 * Precision::Parametric(Precision::Confusion());

// theX reduced into [0, 2*pi) by whole turns, exactly.
Standard_Real turnRemainder(const Standard_Real theX)
{
  // fmod keeps the sign of its argument, hence the added turn: -7 leaves about -0.717 and becomes
  // 5.566.
  const Standard_Real r = std::fmod(theX, THE_2PI);
  return r < 0.0 ? r + THE_2PI : r;
}

} // namespace

void IntPatch_GLine::AddVertex(const IntPatch_Point& P)
{
  // Without both ends there is no range to test against, so the vertex goes in unchanged.
  if (myVtx.Count() == 0 || !myVtx.HasFirst() || !myVtx.HasLast())
  {
    myVtx.Append(P);
    return;
  }
  const Standard_Real pf  = myVtx.First().LineParameter();
  const Standard_Real pl  = myVtx.Last().LineParameter();
  Standard_Real       par = P.LineParameter();
  if (!isClosed())
  {
    if (par <= pl && par >= pf)
      myVtx.Append(P);
    return;
  }
  // Whole turns up to pf, then down to pl, each in one exact step.
  if (pf > par)
    par = pf + turnRemainder(par - pf);
  // With ends 1 and 5, a parameter of 0.5 is lifted to 6.783, then brought down to 0.5 again. It
  // lies below the first end, so no whole turn fits it and the vertex is dropped.
  if (par > pl)
    par = pl - turnRemainder(pl - par);
  if (par < pf && pf - par > THE_PTOL)
    return;
  IntPatch_Point aP = P;
  aP.SetLineParameter(par);
  myVtx.Append(aP);
}

void IntPatch_GLine::ComputeVertexParameters(const Standard_Real)
{
  // Without vertices nothing changes, whatever indices were designated.
  if (myVtx.Count() == 0)
    return;
  // Read before any removal; these bounds later limit where a vertex may be moved by a turn.
  const Standard_Real pmin = myVtx.HasFirst() ? myVtx.First().LineParameter() : -100000.0;
  const Standard_Real pmax = myVtx.HasLast() ? myVtx.Last().LineParameter() : 100000.0;

  // Free vertices give way to boundary vertices at the same parameter.
  for (Standard_Boolean aRemoved = Standard_True; aRemoved;)
  {
    // One removal per pass: it shifts the positions and ends the use of the references taken from
    // the list.
    aRemoved = Standard_False;
    for (Standard_Integer i = 1; i <= myVtx.Count() && !aRemoved; ++i)
    {
      const IntPatch_Point& aVi = myVtx.Value(i);
      if (!aVi.IsOnBoundS1() && !aVi.IsOnBoundS2())
        continue;
      for (Standard_Integer j = 1; j <= myVtx.Count() && !aRemoved; ++j)
      {
        const IntPatch_Point& aVj = myVtx.Value(j);
        if (j == i || aVj.IsOnBoundS1() || aVj.IsOnBoundS2()
            || std::abs(aVi.LineParameter() - aVj.LineParameter()) > THE_PTOL)
          continue;
        myVtx.Remove(j);
        aRemoved = Standard_True;
      }
    }
    if (myVtx.Count() <= 2)
      break;
  }

  // Duplicates on one arc of one surface only: a domain vertex stays.
  myVtx.RemoveArcDuplicates(Standard_True, -1.0, THE_PTOL, Standard_True);
  myVtx.RemoveArcDuplicates(Standard_False, -1.0, THE_PTOL, Standard_True);

  // Ordering and merging of close vertices.
  Standard_Boolean aSortAgain = Standard_True, aStop = Standard_False, aChanged = Standard_False;
  // For each surface, the low and high values of the differing parameter at the first such pair;
  // later pairs are compared with them.
  Standard_Boolean aHasRange[2] = {Standard_False, Standard_False};
  Standard_Real    aRange[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  do
  {
    if (aSortAgain)
      myVtx.SortByParameter(Standard_False);
    // Tested after the sort, so a move made in the stopping pass is still put in order.
    if (aStop)
      break;
    aSortAgain               = Standard_False;
    aChanged                 = Standard_False;
    const Standard_Integer n = myVtx.Count();
    for (Standard_Integer i = 2; i <= n && !aChanged; ++i)
    {
      for (Standard_Integer j = 1; j <= n && !aChanged; ++j)
      {
        if (j == i)
          continue;
        IntPatch_Point& aB = myVtx.ChangeValue(i);
        IntPatch_Point& anA = myVtx.ChangeValue(j);
        // Written as a negated comparison, so a NaN parameter also skips the pair.
        if (!(std::abs(anA.LineParameter() - aB.LineParameter()) < THE_PTOL))
          continue;
        const IntPatch_LineVertices::Decision aD = IntPatch_LineVertices::DecideClosePair(anA, aB, Standard_True);
        if (aD != IntPatch_LineVertices::Keep)
        {
          myVtx.Remove(aD == IntPatch_LineVertices::RemoveSecond ? i : j);
          aChanged = Standard_True;
          break;
        }
        if (!isClosed())
          continue;
        // Two vertices at one place of a closed conic that differ by a turn
        // in one surface parameter only: one of them is a turn away.
        const Standard_Real    d     = aB.LineParameter();
        const Standard_Boolean aNear = std::abs(d - THE_2PI) <= THE_PTOL;
        if (!(n <= 2 || aNear))
          continue;
        // The same place one turn away: d near a full turn gives 0, d near 0 gives a full turn,
        // and d = 1 gives about -5.283.
        const Standard_Real q = aNear ? 0.0 : (std::abs(d) <= THE_PTOL ? THE_2PI : d - THE_2PI);
        Standard_Real       a[4], b[4];
        anA.SurfaceParameters(a[0], a[1], a[2], a[3]);
        aB.SurfaceParameters(b[0], b[1], b[2], b[3]);
        int aMask = 0;
        for (int k = 0; k < 4; ++k)
          if (std::abs(a[k] - b[k]) <= THE_PTOL)
            aMask |= 1 << k;
        // Each set bit marks an agreeing parameter: 14 (binary 1110) means only the first differs,
        // 11 (binary 1011) only the third. Any other pattern leaves the pair as it is.
        int aPar;
        if (aMask == 14)
          aPar = 0;
        else if (aMask == 11)
          aPar = 2;
        else
          continue;
        const int           r  = aPar / 2;
        const Standard_Real lo = std::min(a[aPar], b[aPar]), hi = std::max(a[aPar], b[aPar]);
        if (!aHasRange[r])
        {
          aHasRange[r]  = Standard_True;
          aRange[r][0] = lo;
          aRange[r][1] = hi;
        }
        else if (std::abs(lo - aRange[r][0]) > THE_PTOL || std::abs(hi - aRange[r][1]) > THE_PTOL)
          aStop = Standard_True;
        // A target beyond the ends is refused, but the range recorded above stays.
        if (q < pmin || q > pmax)
          continue;
        // The vertex with the smaller surface parameter gets the smaller line parameter. With d =
        // 0, q = 6.283 and surface values 0 and 6.283, the second vertex moves to q and the first
        // stays.
        aSortAgain = aChanged = Standard_True;
        if (q <= d)
          (a[aPar] <= b[aPar] ? anA : aB).SetLineParameter(q);
        else
          (b[aPar] <= a[aPar] ? anA : aB).SetLineParameter(q);
      }
    }
  } while (aChanged);

  // Indices are positions, so they follow the last sort; a single vertex becomes both first and
  // last.
  if (myVtx.Count() > 0)
  {
    myVtx.SortByParameter(Standard_False);
    myVtx.SetIndices(1, myVtx.Count());
  }
}
