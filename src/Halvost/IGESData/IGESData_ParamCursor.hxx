// Which parameters a read of IGESData_ParamReader takes: from a start
// number, a count of items of a given size; within each item a term (by
// default the whole item) is read.  Whether a successful read moves the
// reader's current number to the limit is the advance flag (set by
// default).
//
// Terms: a fresh cursor's term is the whole item; the first SetTerm makes
// the first theSize parameters of each item the term, each later SetTerm
// the next theSize parameters.  A term passing the end of its item raises
// Interface_InterfaceError.  With theAutoAdvance true the advance flag
// becomes whether the term ends the item, else it is cleared.
//
// The limit (start + count * item size) is computed without overflow and
// saturated; a reader refuses any cursor whose parameters it does not hold.
#ifndef IGESData_ParamCursor_HeaderFile
#define IGESData_ParamCursor_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class IGESData_ParamCursor
{
public:
  DEFINE_STANDARD_ALLOC

  // One parameter, theNum.
  Standard_EXPORT explicit IGESData_ParamCursor(const Standard_Integer theNum);
  // theNb items of theSize parameters from theNum.
  Standard_EXPORT IGESData_ParamCursor(const Standard_Integer theNum,
                                       const Standard_Integer theNb,
                                       const Standard_Integer theSize = 1);

  Standard_EXPORT void SetTerm(const Standard_Integer theSize, const Standard_Boolean theAutoAdvance = Standard_False);
  void SetOne(const Standard_Boolean theAutoAdvance = Standard_False) { SetTerm(1, theAutoAdvance); }
  void SetXY(const Standard_Boolean theAutoAdvance = Standard_False) { SetTerm(2, theAutoAdvance); }
  void SetXYZ(const Standard_Boolean theAutoAdvance = Standard_False) { SetTerm(3, theAutoAdvance); }
  void SetAdvance(const Standard_Boolean theAdvance) noexcept { myAdvance = theAdvance; }

  Standard_Integer Start() const noexcept { return myStart; }
  Standard_Integer Limit() const noexcept { return myLimit; }
  Standard_Integer Count() const noexcept { return myCount; }
  Standard_Integer ItemSize() const noexcept { return myISize; }
  Standard_Integer TermSize() const noexcept { return myTSize; }
  Standard_Integer Offset() const noexcept { return myOffset; }
  Standard_Boolean Advance() const noexcept { return myAdvance; }

private:
  Standard_Integer myStart;
  Standard_Integer myLimit;
  Standard_Integer myCount;
  Standard_Integer myISize;
  Standard_Integer myOffset;
  Standard_Integer myTSize;
  Standard_Boolean myAdvance;
  Standard_Boolean myTermSet;
};

#endif
