// An IGES entity of any type and form built parameter by parameter by a
// caller: literals, entity references and negative pointers, written like
// any entity.  It starts with type and form 0 and no parameter.
//
// Negative pointers: the numbers of the entity parameters to write as
// negative pointers (AddEntity with theNegative true records the number of
// the new parameter).  The list is walked once, in its order, while the
// parameters are written: a list that is not ascending, or that names a
// literal, has the numbers after the first one not met ignored.
#ifndef IGESData_FreeFormatEntity_HeaderFile
#define IGESData_FreeFormatEntity_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <TColStd_HSequenceOfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESData_FreeFormatEntity, IGESData_UndefinedEntity)

class IGESData_FreeFormatEntity : public IGESData_UndefinedEntity
{
public:
  Standard_EXPORT IGESData_FreeFormatEntity();

  // Type number theType, form 0.
  Standard_EXPORT void SetTypeNumber(const Standard_Integer theType);
  // Keeps the type.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  // The content's answers for parameter theNum (1 to NbParams).
  Standard_EXPORT Standard_Integer                 NbParams() const;
  Standard_EXPORT Standard_Boolean                 ParamData(const Standard_Integer            theNum,
                                                             Interface_ParamType&              theType,
                                                             Handle(IGESData_IGESEntity)&      theEnt,
                                                             Handle(TCollection_HAsciiString)& theValue) const;
  Standard_EXPORT Interface_ParamType              ParamType(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean                 IsParamEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(IGESData_IGESEntity)      ParamEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) ParamValue(const Standard_Integer theNum) const;

  // Appends a literal parameter of type theType.
  Standard_EXPORT void AddLiteral(const Interface_ParamType theType, const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void AddLiteral(const Interface_ParamType theType, const Standard_CString theValue);
  // Appends an entity parameter; with theNegative, it is written as a
  // negative pointer.
  Standard_EXPORT void AddEntity(const Interface_ParamType          theType,
                                 const Handle(IGESData_IGESEntity)& theEnt,
                                 const Standard_Boolean             theNegative = Standard_False);
  // Appends the count of theList (an integer literal), then each of its
  // entities; a null list appends the literal 0.
  Standard_EXPORT void AddEntities(const Handle(IGESData_HArray1OfIGESEntity)& theList);

  Standard_EXPORT void             AddNegativePointers(const Handle(TColStd_HSequenceOfInteger)& theList);
  Standard_EXPORT void             ClearNegativePointers();
  Standard_EXPORT Standard_Boolean IsNegativePointer(const Standard_Integer theNum) const;
  // The list (null when none was given).
  const Handle(TColStd_HSequenceOfInteger)& NegativePointers() const noexcept { return myNegPtrs; }

  Standard_EXPORT void WriteOwnParams(IGESData_IGESWriter& theIW) const override;

  DEFINE_STANDARD_RTTI(IGESData_FreeFormatEntity)

private:
  Handle(TColStd_HSequenceOfInteger) myNegPtrs;
};

#endif
