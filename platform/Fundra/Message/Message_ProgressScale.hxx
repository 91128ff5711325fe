// One scale of a progress indicator: a named range of values with a step,
// mapped onto a span of the indicator's overall position (0 to 1).
//
// A finite scale maps Min..Max linearly onto First..Last.  An infinite scale
// has no known end: Max - Min is the value at which about 63% of the span is
// covered (1 - exp(-(value - Min) / (Max - Min))), and the position only
// approaches Last.
#ifndef Message_ProgressScale_HeaderFile
#define Message_ProgressScale_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>

class Message_ProgressScale
{
public:
  DEFINE_STANDARD_ALLOC

  // No name, range 0 to 100, step 1, finite, over the whole span 0 to 1.
  Message_ProgressScale() = default;

  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  const TCollection_AsciiString& GetName() const noexcept { return myName; }

  void SetMin(const Standard_Real theMin) noexcept { myMin = theMin; }
  Standard_Real GetMin() const noexcept { return myMin; }
  void SetMax(const Standard_Real theMax) noexcept { myMax = theMax; }
  Standard_Real GetMax() const noexcept { return myMax; }
  void SetRange(const Standard_Real theMin, const Standard_Real theMax) noexcept
  {
    myMin = theMin;
    myMax = theMax;
  }
  void SetStep(const Standard_Real theStep) noexcept { myStep = theStep; }
  Standard_Real GetStep() const noexcept { return myStep; }
  void SetInfinite(const Standard_Boolean theInfinite) noexcept { myInfinite = theInfinite; }
  Standard_Boolean GetInfinite() const noexcept { return myInfinite; }

  void SetScale(const Standard_Real    theMin,
                const Standard_Real    theMax,
                const Standard_Real    theStep,
                const Standard_Boolean theInfinite = Standard_False) noexcept
  {
    myMin      = theMin;
    myMax      = theMax;
    myStep     = theStep;
    myInfinite = theInfinite;
  }

  // The part of the overall position that the scale covers.
  void SetSpan(const Standard_Real theFirst, const Standard_Real theLast) noexcept
  {
    myFirst = theFirst;
    myLast  = theLast;
  }
  Standard_Real GetFirst() const noexcept { return myFirst; }
  Standard_Real GetLast() const noexcept { return myLast; }

  // The overall position of a value of the scale, within First..Last.
  Standard_EXPORT Standard_Real LocalToBase(const Standard_Real theValue) const;
  // The value of the scale at an overall position.
  Standard_EXPORT Standard_Real BaseToLocal(const Standard_Real thePosition) const;

private:
  TCollection_AsciiString myName;
  Standard_Real           myMin      = 0.0;
  Standard_Real           myMax      = 100.0;
  Standard_Real           myStep     = 1.0;
  Standard_Boolean        myInfinite = Standard_False;
  Standard_Real           myFirst    = 0.0;
  Standard_Real           myLast     = 1.0;
};

#endif
