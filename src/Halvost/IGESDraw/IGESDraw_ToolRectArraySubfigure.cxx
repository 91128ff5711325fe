#include <IGESDraw_ToolRectArraySubfigure.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDraw_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDraw_ToolRectArraySubfigure::ReadOwnParams(const Handle(IGESDraw_RectArraySubfigure)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  Handle(IGESData_IGESEntity)      aBase;
  Standard_Real                    aScale = 1.0; // also when void
  gp_XYZ                           aCorner(0.0, 0.0, 0.0);
  Standard_Integer                 aNbColumns = 0, aNbRows = 0, aFlag = 0;
  Standard_Real                    aColumnSep = 0.0, aRowSep = 0.0, aRotation = 0.0;
  Handle(TColStd_HArray1OfInteger) aPositions;
  thePR.ReadEntity(theIR, thePR.Current(), "Base Entity", aBase);
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), "Scale Factor", aScale);
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Lower Left Coordinate Of Array", aCorner);
  thePR.ReadInteger(thePR.Current(), "Number Of Columns", aNbColumns);
  thePR.ReadInteger(thePR.Current(), "Number Of Rows", aNbRows);
  thePR.ReadReal(thePR.Current(), "Horizontal Distance Between Columns", aColumnSep);
  thePR.ReadReal(thePR.Current(), "Vertical Distance Between Rows", aRowSep);
  thePR.ReadReal(thePR.Current(), "Rotation Angle", aRotation);
  IGESDraw_ToolHelpers::ReadDoDontList(thePR, aFlag, aPositions);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aBase, aScale, aCorner, aNbColumns, aNbRows, aColumnSep, aRowSep, aRotation, aFlag, aPositions);
}

void IGESDraw_ToolRectArraySubfigure::WriteOwnParams(const Handle(IGESDraw_RectArraySubfigure)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(theEnt->BaseEntity());
  theIW.Send(theEnt->ScaleFactor());
  theIW.Send(theEnt->LowerLeftCorner().XYZ());
  theIW.Send(theEnt->NbColumns());
  theIW.Send(theEnt->NbRows());
  theIW.Send(theEnt->ColumnSeparation());
  theIW.Send(theEnt->RowSeparation());
  theIW.Send(theEnt->RotationAngle());
  IGESDraw_ToolHelpers::WriteDoDontList(*theEnt, theIW);
}

void IGESDraw_ToolRectArraySubfigure::OwnShared(const Handle(IGESDraw_RectArraySubfigure)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  theIter.GetOneItem(theEnt->BaseEntity());
}

IGESData_DirChecker IGESDraw_ToolRectArraySubfigure::DirChecker(const Handle(IGESDraw_RectArraySubfigure)&) const
{
  return IGESDraw_ToolHelpers::ArrayChecker(412);
}

void IGESDraw_ToolRectArraySubfigure::OwnCheck(const Handle(IGESDraw_RectArraySubfigure)&,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)&) const
{
}

void IGESDraw_ToolRectArraySubfigure::OwnCopy(const Handle(IGESDraw_RectArraySubfigure)& theFrom,
                                              const Handle(IGESDraw_RectArraySubfigure)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->BaseEntity(), theTC),
              theFrom->ScaleFactor(), theFrom->LowerLeftCorner().XYZ(), theFrom->NbColumns(), theFrom->NbRows(),
              theFrom->ColumnSeparation(), theFrom->RowSeparation(), theFrom->RotationAngle(),
              theFrom->DoDontFlag() ? 1 : 0, IGESDraw_ToolHelpers::CopyPositions(*theFrom));
}

void IGESDraw_ToolRectArraySubfigure::OwnDump(const Handle(IGESDraw_RectArraySubfigure)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESDraw_RectArraySubfigure" << Message_EndLine;
  theS << "Base Entity : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->BaseEntity());
  theS << Message_EndLine;
  theS << "Scale Factor : " << theEnt->ScaleFactor() << "  "
       << "Lower Left Corner Of Array : ";
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->LowerLeftCorner().XYZ());
  theS << Message_EndLine;
  theS << "Number Of Columns : " << theEnt->NbColumns() << "  "
       << "Number Of Rows    : " << theEnt->NbRows() << Message_EndLine;
  theS << "Horizontal Distance Between Columns : " << theEnt->ColumnSeparation() << Message_EndLine;
  theS << "Vertical Distance Between Rows      : " << theEnt->RowSeparation() << Message_EndLine;
  theS << "Rotation Angle (in radians)         : " << theEnt->RotationAngle() << Message_EndLine;
  theS << "Do-Dont Flag : " << (theEnt->DoDontFlag() ? "(1)Dont  " : "(0)Do  ") << "Do-Dont List : ";
  IGESDraw_ToolHelpers::DumpPositions(*theEnt, theS, theLevel);
  theS << Message_EndLine;
}
