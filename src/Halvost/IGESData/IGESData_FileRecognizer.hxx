// A recogniser of IGES types, given to the reading of a file: a derived
// class chooses the class of an entity from its type and form (Eval, which
// calls SetOK with a new empty entity, or SetKO).  Recognisers chain: when
// one gives no entity, the next one is asked.
#ifndef IGESData_FileRecognizer_HeaderFile
#define IGESData_FileRecognizer_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESType.hxx>

DEFINE_STANDARD_HANDLE(IGESData_FileRecognizer, Standard_Transient)

class IGESData_FileRecognizer : public Standard_Transient
{
public:
  // Clears the result and evaluates theType along the chain; true (and the
  // entity in theEnt) when a recogniser gave one.  A chain that loops back
  // on itself is walked once.
  Standard_EXPORT Standard_Boolean Evaluate(const IGESData_IGESType& theType, Handle(IGESData_IGESEntity)& theEnt);
  // The result of this recogniser, else of the next ones;
  // Standard_NoSuchObject ("Recognizer evaluation has failed") when none
  // has a result.
  Standard_EXPORT Handle(IGESData_IGESEntity) Result() const;
  // Sets the next recogniser (replacing a former one).
  Standard_EXPORT void Add(const Handle(IGESData_FileRecognizer)& theNext);

  DEFINE_STANDARD_RTTI(IGESData_FileRecognizer)

protected:
  Standard_EXPORT IGESData_FileRecognizer();
  Standard_EXPORT void SetOK(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void SetKO();
  Standard_EXPORT virtual void Eval(const IGESData_IGESType& theType) = 0;

private:
  Handle(IGESData_IGESEntity)     myResult;
  Standard_Boolean                myHasNext;
  Handle(IGESData_FileRecognizer) myNext;
};

#endif
