// The generic data (IGES type 406, form 27): a named list of typed values,
// each pair a type code and a value held in the form its code gives:
//   0 void (no value), 1 integer (a one-element integer list), 2 real (a
//   one-element real list), 3 string (the text), 4 entity (the entity),
//   5 not used (no value), 6 logical (a one-element integer list, 1 true,
//   0 false); any other code has no value.
// A value that failed to read is absent (null) whatever its code.  A
// generic data without pairs holds null lists.
#ifndef IGESDefs_GenericData_HeaderFile
#define IGESDefs_GenericData_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfTransient.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_GenericData, IGESData_IGESEntity)

class IGESDefs_GenericData : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_GenericData();

  // Stores the four values, type 406, form 27.  When both lists are given
  // they must start at 1 and have the same length, else
  // Standard_DimensionMismatch "IGESDefs_GenericData: Init"; a null list is
  // not tested.
  Standard_EXPORT void Init(const Standard_Integer                    theNbPropVal,
                            const Handle(TCollection_HAsciiString)&   theName,
                            const Handle(TColStd_HArray1OfInteger)&   theTypes,
                            const Handle(TColStd_HArray1OfTransient)& theValues);

  // The number of property values as read or given (not recomputed).
  Standard_Integer                 NbPropertyValues() const noexcept { return myNbPropVal; }
  Handle(TCollection_HAsciiString) Name() const { return myName; }
  // The length of the type list, 0 without it.
  Standard_Integer NbTypeValuePairs() const noexcept { return myTypes.IsNull() ? 0 : myTypes->Length(); }

  // The code and the stored value of pair theNum (the value null when
  // absent); Standard_OutOfRange outside 1..NbTypeValuePairs.
  Standard_EXPORT Standard_Integer           Type(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(Standard_Transient) Value(const Standard_Integer theNum) const;

  // The value of pair theNum read for its code: Standard_TypeMismatch when
  // the pair holds no value of that form.
  Standard_EXPORT Standard_Integer ValueAsInteger(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Real    ValueAsReal(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean ValueAsLogical(const Standard_Integer theNum) const;
  // The value as a text, or as an entity; null when it is not one.
  Standard_EXPORT Handle(TCollection_HAsciiString) ValueAsString(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(IGESData_IGESEntity)      ValueAsEntity(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESDefs_GenericData)

private:
  Standard_Integer                   myNbPropVal;
  Handle(TCollection_HAsciiString)   myName;
  Handle(TColStd_HArray1OfInteger)   myTypes;
  Handle(TColStd_HArray1OfTransient) myValues;
};

#endif
