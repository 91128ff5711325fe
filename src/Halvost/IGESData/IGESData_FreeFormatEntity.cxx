#include <IGESData_FreeFormatEntity.hxx>

#include <IGESData_IGESWriter.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_FreeFormatEntity, IGESData_UndefinedEntity)

IGESData_FreeFormatEntity::IGESData_FreeFormatEntity() {}

void IGESData_FreeFormatEntity::SetTypeNumber(const Standard_Integer theType)
{
  InitTypeAndForm(theType, 0);
}

void IGESData_FreeFormatEntity::SetFormNumber(const Standard_Integer theForm)
{
  InitTypeAndForm(TypeNumber(), theForm);
}

Standard_Integer IGESData_FreeFormatEntity::NbParams() const
{
  return UndefinedContent()->NbParams();
}

Standard_Boolean IGESData_FreeFormatEntity::ParamData(const Standard_Integer            theNum,
                                                      Interface_ParamType&              theType,
                                                      Handle(IGESData_IGESEntity)&      theEnt,
                                                      Handle(TCollection_HAsciiString)& theValue) const
{
  Handle(Standard_Transient) anEnt;
  const Standard_Boolean     isEntity = UndefinedContent()->ParamData(theNum, theType, anEnt, theValue);
  theEnt                              = Handle(IGESData_IGESEntity)::DownCast(anEnt);
  return isEntity;
}

Interface_ParamType IGESData_FreeFormatEntity::ParamType(const Standard_Integer theNum) const
{
  return UndefinedContent()->ParamType(theNum);
}

Standard_Boolean IGESData_FreeFormatEntity::IsParamEntity(const Standard_Integer theNum) const
{
  return UndefinedContent()->IsParamEntity(theNum);
}

Handle(IGESData_IGESEntity) IGESData_FreeFormatEntity::ParamEntity(const Standard_Integer theNum) const
{
  return Handle(IGESData_IGESEntity)::DownCast(UndefinedContent()->ParamEntity(theNum));
}

Handle(TCollection_HAsciiString) IGESData_FreeFormatEntity::ParamValue(const Standard_Integer theNum) const
{
  return UndefinedContent()->ParamValue(theNum);
}

void IGESData_FreeFormatEntity::AddLiteral(const Interface_ParamType               theType,
                                           const Handle(TCollection_HAsciiString)& theValue)
{
  ChangeableContent()->AddLiteral(theType, theValue);
}

void IGESData_FreeFormatEntity::AddLiteral(const Interface_ParamType theType, const Standard_CString theValue)
{
  ChangeableContent()->AddLiteral(theType, new TCollection_HAsciiString(theValue != nullptr ? theValue : ""));
}

void IGESData_FreeFormatEntity::AddEntity(const Interface_ParamType          theType,
                                          const Handle(IGESData_IGESEntity)& theEnt,
                                          const Standard_Boolean             theNegative)
{
  ChangeableContent()->AddEntity(theType, theEnt);
  if (!theNegative)
    return;
  if (myNegPtrs.IsNull())
    myNegPtrs = new TColStd_HSequenceOfInteger();
  myNegPtrs->Append(NbParams());
}

void IGESData_FreeFormatEntity::AddEntities(const Handle(IGESData_HArray1OfIGESEntity)& theList)
{
  if (theList.IsNull())
  {
    AddLiteral(Interface_ParamInteger, "0");
    return;
  }
  AddLiteral(Interface_ParamInteger, new TCollection_HAsciiString(theList->Length()));
  for (Standard_Integer i = theList->Lower(); i <= theList->Upper(); ++i)
    AddEntity(Interface_ParamIdent, theList->Value(i), Standard_False);
}

void IGESData_FreeFormatEntity::AddNegativePointers(const Handle(TColStd_HSequenceOfInteger)& theList)
{
  if (myNegPtrs.IsNull())
    myNegPtrs = new TColStd_HSequenceOfInteger();
  myNegPtrs->Append(theList);
}

void IGESData_FreeFormatEntity::ClearNegativePointers()
{
  myNegPtrs.Nullify();
}

Standard_Boolean IGESData_FreeFormatEntity::IsNegativePointer(const Standard_Integer theNum) const
{
  if (myNegPtrs.IsNull())
    return Standard_False;
  for (Standard_Integer i = 1; i <= myNegPtrs->Length(); ++i)
    if (myNegPtrs->Value(i) == theNum)
      return Standard_True;
  return Standard_False;
}

void IGESData_FreeFormatEntity::WriteOwnParams(IGESData_IGESWriter& theIW) const
{
  const Handle(Interface_UndefinedContent)& aCont   = UndefinedContent();
  const Standard_Integer                    aNb     = aCont->NbParams();
  const Standard_Integer                    aNbNeg  = myNegPtrs.IsNull() ? 0 : myNegPtrs->Length();
  Standard_Integer                          anIndex = 1; // next negative pointer awaited
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Interface_ParamType              aType;
    Handle(Standard_Transient)       anEnt;
    Handle(TCollection_HAsciiString) aValue;
    const Standard_Boolean           isEntity = aCont->ParamData(i, aType, anEnt, aValue);
    if (aType == Interface_ParamVoid)
      theIW.SendVoid();
    else if (isEntity)
    {
      Standard_Boolean isNegative = Standard_False;
      if (anIndex <= aNbNeg && myNegPtrs->Value(anIndex) == i)
      {
        isNegative = Standard_True;
        ++anIndex;
      }
      theIW.Send(Handle(IGESData_IGESEntity)::DownCast(anEnt), isNegative);
    }
    else
      theIW.SendString(aValue);
  }
}
