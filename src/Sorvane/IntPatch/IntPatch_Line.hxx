// The base of every line of a surface/surface intersection: its kind, set by
// the concrete class, whether the two surfaces are tangent along it, and how
// it crosses the domain of each surface.  Nothing changes after construction.
//
// The situation on a surface is readable only when the line touches that
// surface's domain (transition type IntSurf_Touch); otherwise
// Standard_DomainError with an empty message.
#ifndef IntPatch_Line_HeaderFile
#define IntPatch_Line_HeaderFile

#include <IntPatch_LineKind.hxx>
#include <IntSurf_Situation.hxx>
#include <IntSurf_TypeTrans.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_DomainError.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_Line, MMgt_TShared)

class IntPatch_Line : public MMgt_TShared
{
public:
  IntPatch_LineKind Kind() const noexcept { return myKind; }
  Standard_Boolean  IsTangentLine() const noexcept { return myTangent; }
  IntSurf_TypeTrans TransitionTypeOnS1() const noexcept { return myTrans1; }
  IntSurf_TypeTrans TransitionTypeOnS2() const noexcept { return myTrans2; }

  IntSurf_Situation SituationOnS1() const { return situation(myTrans1, mySitu1); }
  IntSurf_Situation SituationOnS2() const { return situation(myTrans2, mySitu2); }

  DEFINE_STANDARD_RTTI(IntPatch_Line)

protected:
  // Given transition types, undetermined situations.
  IntPatch_Line(const Standard_Boolean Tang, const IntSurf_TypeTrans Trans1, const IntSurf_TypeTrans Trans2) noexcept
      : myTangent(Tang), myTrans1(Trans1), myTrans2(Trans2), mySitu1(IntSurf_Unknown), mySitu2(IntSurf_Unknown)
  {
  }

  // A touching line with the given situations.
  IntPatch_Line(const Standard_Boolean Tang, const IntSurf_Situation Situ1, const IntSurf_Situation Situ2) noexcept
      : myTangent(Tang), myTrans1(IntSurf_Touch), myTrans2(IntSurf_Touch), mySitu1(Situ1), mySitu2(Situ2)
  {
  }

  // Undetermined transitions and situations.
  explicit IntPatch_Line(const Standard_Boolean Tang) noexcept
      : myTangent(Tang), myTrans1(IntSurf_Undecided), myTrans2(IntSurf_Undecided), mySitu1(IntSurf_Unknown),
        mySitu2(IntSurf_Unknown)
  {
  }

  // Set once by the constructor of each concrete line.
  IntPatch_LineKind myKind = IntPatch_KindWalking;

private:
  static IntSurf_Situation situation(const IntSurf_TypeTrans theTrans, const IntSurf_Situation theSitu)
  {
    if (theTrans != IntSurf_Touch)
      Standard_DomainError::Raise("");
    return theSitu;
  }

  Standard_Boolean  myTangent;
  IntSurf_TypeTrans myTrans1;
  IntSurf_TypeTrans myTrans2;
  IntSurf_Situation mySitu1;
  IntSurf_Situation mySitu2;
};

#endif
