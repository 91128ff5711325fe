// What an intersector of two surfaces answers: the done and empty flags,
// whether the two surfaces are one (tangent faces, with their normals
// opposite or not), and the isolated points and lines found.  Every query
// but IsDone raises StdFail_NotDone when not done; OppositeFaces also
// raises Standard_DomainError when the faces are not tangent.  The
// intersectors give these queries their own public names.
#ifndef IntPatch_Result_HeaderFile
#define IntPatch_Result_HeaderFile

#include <IntPatch_SequenceOfLine.hxx>
#include <IntPatch_SequenceOfPoint.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_Result
{
public:
  Standard_Boolean IsDone() const noexcept { return done; }

  Standard_Boolean IsEmpty() const
  {
    check();
    return empt;
  }

  const IntPatch_Point& Point(const Standard_Integer Index) const
  {
    check();
    return spnt.Value(Index);
  }

  Standard_Integer NbLines() const
  {
    check();
    return slin.Length();
  }

  const Handle(IntPatch_Line)& Line(const Standard_Integer Index) const
  {
    check();
    return slin.Value(Index);
  }

protected:
  IntPatch_Result() = default;

  Standard_Integer NbPoints() const
  {
    check();
    return spnt.Length();
  }

  Standard_Boolean TangentFaces() const
  {
    check();
    return tgte;
  }

  Standard_Boolean OppositeFaces() const
  {
    check();
    if (!tgte)
      Standard_DomainError::Raise("");
    return oppo;
  }

  void check() const
  {
    if (!done)
      StdFail_NotDone::Raise("");
  }

  Standard_Boolean         done = Standard_False;
  Standard_Boolean         empt = Standard_True;
  Standard_Boolean         tgte = Standard_False;
  Standard_Boolean         oppo = Standard_False;
  IntPatch_SequenceOfPoint spnt;
  IntPatch_SequenceOfLine  slin;
};

#endif
