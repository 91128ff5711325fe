// The vertices of an intersection line with its first and last marks, shared
// by the conic, analytic, walking and restriction lines.
//
// Indices are numbered from 1; an index outside the list raises the
// sequence's Standard_OutOfRange.  Reading a mark that is not set raises
// Standard_DomainError with an empty message.  Plain additions, insertions,
// replacements and removals leave the marks alone.
#ifndef IntPatch_LineVertices_HeaderFile
#define IntPatch_LineVertices_HeaderFile

#include <IntPatch_SequenceOfPoint.hxx>

class IntPatch_LineVertices
{
public:
  DEFINE_STANDARD_ALLOC

  IntPatch_LineVertices() noexcept {}

  Standard_Integer      Count() const noexcept { return mySeq.Length(); }
  const IntPatch_Point& Value(const Standard_Integer I) const { return mySeq.Value(I); }
  IntPatch_Point&       ChangeValue(const Standard_Integer I) { return mySeq.ChangeValue(I); }
  Standard_Real         Parameter(const Standard_Integer I) const { return mySeq.Value(I).LineParameter(); }

  void Append(const IntPatch_Point& P) { mySeq.Append(P); }
  void Prepend(const IntPatch_Point& P) { mySeq.Prepend(P); }
  void Replace(const Standard_Integer I, const IntPatch_Point& P) { mySeq.SetValue(I, P); }
  void Remove(const Standard_Integer I) { mySeq.Remove(I); }
  void Clear() { mySeq.Clear(); }

  // P becomes vertex I; an I beyond the count appends it.
  void InsertBefore(const Standard_Integer I, const IntPatch_Point& P)
  {
    if ((I > 1 ? I : 1) > mySeq.Length())
      mySeq.Append(P);
    else
      mySeq.InsertAfter(I - 1, P);
  }

  // Removes vertex I; a mark at I or beyond moves down by one.
  void RemoveShifting(const Standard_Integer I)
  {
    mySeq.Remove(I);
    if (myHasFirst && myFirst >= I)
      --myFirst;
    if (myHasLast && myLast >= I)
      --myLast;
  }

  // Adds theDelta to the marks that are set.
  void ShiftMarks(const Standard_Integer theDelta) noexcept
  {
    if (myHasFirst)
      myFirst += theDelta;
    if (myHasLast)
      myLast += theDelta;
  }

  void SetFirst(const Standard_Integer I) noexcept
  {
    myHasFirst = Standard_True;
    myFirst    = I;
  }
  void SetLast(const Standard_Integer I) noexcept
  {
    myHasLast = Standard_True;
    myLast    = I;
  }
  // The indices alone; the flags keep their values.
  void SetIndices(const Standard_Integer theFirst, const Standard_Integer theLast) noexcept
  {
    myFirst = theFirst;
    myLast  = theLast;
  }
  Standard_Boolean HasFirst() const noexcept { return myHasFirst; }
  Standard_Boolean HasLast() const noexcept { return myHasLast; }
  Standard_Integer FirstIndex() const noexcept { return myFirst; }
  Standard_Integer LastIndex() const noexcept { return myLast; }

  const IntPatch_Point& First() const { return mySeq.Value(marked(myHasFirst, myFirst)); }
  const IntPatch_Point& Last() const { return mySeq.Value(marked(myHasLast, myLast)); }

  // Exchange sort by increasing line parameter (equal parameters keep their
  // order); the marks follow their vertices when theCarryMarks.
  Standard_EXPORT void SortByParameter(const Standard_Boolean theCarryMarks);

  // Removes, pass after pass, one of two vertices Vi, Vj on the same arc of
  // one surface's boundary only (OnFirst: the first surface's) whose line
  // parameters differ by at most theLineTol and arc parameters by at most
  // theArcTol (a negative tolerance: not compared): Vj, or Vi when
  // theKeepVertex and Vi is not a domain vertex of that surface.  Marks at or
  // beyond the removed vertex move down.  When theTol is given it is raised
  // to the tolerances of the vertices Vi looked at.
  Standard_EXPORT void RemoveArcDuplicates(const Standard_Boolean OnFirst, const Standard_Real theLineTol,
                                           const Standard_Real theArcTol, const Standard_Boolean theKeepVertex,
                                           Standard_Real* theTol = nullptr);

  // Removes, pass after pass, one of two vertices at the same line parameter
  // that lie on the same arc of one surface, keeping the one that is also on
  // the other surface's boundary (and on the same arc there).  With
  // theWithArcParam the arc parameters must match too, and a pair on
  // different arcs of the first surface is left alone.  The marks are not
  // moved.
  Standard_EXPORT void RemoveSameParameterDuplicates(const Standard_Boolean theWithArcParam);

  // Removes, pass after pass, of two neighbours at the same line parameter
  // the second when it is on no boundary, else the first when it is on none.
  Standard_EXPORT void RemoveFreeNeighbours();

  enum Decision
  {
    Keep,
    RemoveFirst,
    RemoveSecond
  };

  // Which of two vertices A (first) and B (second) at about one parameter
  // goes: a vertex on the same arc as the other and also on the other
  // surface's boundary stays, a vertex on a boundary stays beside one on no
  // boundary; judged on the first surface, then on the second.  Two vertices
  // on the same arcs of both surfaces: B goes, or, with theUseVertex, B goes
  // when A is a domain vertex of the second judged surface and A otherwise.
  Standard_EXPORT static Decision DecideClosePair(const IntPatch_Point& A, const IntPatch_Point& B,
                                                  const Standard_Boolean theUseVertex);

  // Removes vertex I; a mark beyond it moves down, a mark on it moves to
  // theKept (the index, after the removal, of the vertex that replaces it).
  void RemoveMovingMarks(const Standard_Integer I, const Standard_Integer theKept)
  {
    mySeq.Remove(I);
    for (Standard_Integer* aMark : {myHasFirst ? &myFirst : nullptr, myHasLast ? &myLast : nullptr})
    {
      if (aMark == nullptr)
        continue;
      if (*aMark > I)
        --*aMark;
      else if (*aMark == I)
        *aMark = theKept;
    }
  }

  // On the boundary of the first surface (OnFirst) or of the second only.
  static Standard_Boolean IsOnlyOn(const IntPatch_Point& P, const Standard_Boolean OnFirst) noexcept
  {
    return OnFirst ? (P.IsOnBoundS1() && !P.IsOnBoundS2()) : (P.IsOnBoundS2() && !P.IsOnBoundS1());
  }

  static Standard_Boolean IsOn(const IntPatch_Point& P, const Standard_Boolean OnFirst) noexcept
  {
    return OnFirst ? P.IsOnBoundS1() : P.IsOnBoundS2();
  }

  // The arc of one surface, read only where the point is on its boundary.
  static const Handle(Adaptor2d_HCurve2d)& Arc(const IntPatch_Point& P, const Standard_Boolean OnFirst)
  {
    return OnFirst ? P.GetArcOnS1() : P.GetArcOnS2();
  }

  static Standard_Real ArcParameter(const IntPatch_Point& P, const Standard_Boolean OnFirst)
  {
    return OnFirst ? P.ArcParameterOnS1() : P.ArcParameterOnS2();
  }

  // Both on the boundary of one surface, on the same arc object.
  static Standard_Boolean OnSameArc(const IntPatch_Point& A, const IntPatch_Point& B, const Standard_Boolean OnFirst)
  {
    return IsOn(A, OnFirst) && IsOn(B, OnFirst) && Arc(A, OnFirst) == Arc(B, OnFirst);
  }

  // Gives P the arc, arc parameter and both transitions of From on one surface.
  Standard_EXPORT static void CopyArc(IntPatch_Point& P, const IntPatch_Point& From, const Standard_Boolean OnFirst);

private:
  static Standard_Integer marked(const Standard_Boolean theHas, const Standard_Integer theIndex)
  {
    if (!theHas)
      Standard_DomainError::Raise("");
    return theIndex;
  }

  IntPatch_SequenceOfPoint mySeq;
  Standard_Boolean         myHasFirst = Standard_False;
  Standard_Boolean         myHasLast  = Standard_False;
  Standard_Integer         myFirst    = 0;
  Standard_Integer         myLast     = 0;
};

#endif
