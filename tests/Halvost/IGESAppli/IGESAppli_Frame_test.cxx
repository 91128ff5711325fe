// The package registration, the protocol and the dispatch of the modules.
#include "IGESAppli_TestKit.hxx"

#include <IGESAppli_GeneralModule.hxx>
#include <IGESAppli_ReadWriteModule.hxx>
#include <IGESAppli_SpecificModule.hxx>
#include <IGESAppli_Node.hxx>
#include <IGESAppli_ToolTable.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESDefs.hxx>
#include <IGESDraw.hxx>
#include <IGESGeom_Line.hxx>
#include <Interface_Category.hxx>
#include <IGESData_WriterLib.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

using namespace IGESAppliTest;

// Each row is checked by calling the read and write module directly, so no model or file is
// needed. The expected number is worked out from the tool table, so the test holds whether or not
// the class of a case is present.
TEST(IGESAppli_Frame, CaseIGESNamesTheCaseOfEachTypeAndForm)
{
  struct TypeCase
  {
    int myType, myForm, myCase; // the case the pair names, whether or not its class is held
  };
  // Rows with case 0 are pairs this package must leave alone. Some are still readable elsewhere:
  // 406 form 11 and 316 form 0 are read by the definitions, as the last test of this file shows. A
  // number other than 0 here would take such records away from them.
  const TypeCase aCases[] = {
    {134, 0, 12},  {134, 5, 12},  {136, 0, 3},   {138, 1, 10},  {146, 3, 11},  {148, 34, 2},  {418, 3, 9},
    {402, 18, 4},  {402, 20, 17}, {402, 19, 0},  {402, 3, 0},   {406, 2, 19},  {406, 3, 6},   {406, 5, 8},
    {406, 6, 1},   {406, 7, 18},  {406, 8, 16},  {406, 9, 15},  {406, 14, 5},  {406, 24, 7},  {406, 25, 13},
    {406, 26, 14}, {406, 1, 0},   {406, 4, 0},   {406, 10, 0},  {406, 11, 0},  {406, 13, 0},  {406, 15, 0},
    {406, 23, 0},  {406, 27, 0},  {406, 28, 0},  {150, 0, 0},   {0, 0, 0},     {316, 0, 0}};
  const Handle(IGESAppli_ReadWriteModule) aModule = new IGESAppli_ReadWriteModule();
  for (const TypeCase& aCase : aCases)
  {
    // A pair may name a case whose class is not held, and the module must then answer 0. For 402
    // form 18 the row says 4, so the expected value is 4 if IsCase(4) is true and 0 otherwise.
    const int anExpected = IGESAppli_ToolTable::IsCase(aCase.myCase) ? aCase.myCase : 0;
    EXPECT_EQ(anExpected, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;
  }
  // Cases run from 1 to 19. The two calls below probe the numbers just outside that range, 0 being
  // the answer for "not ours".
  EXPECT_EQ(19, IGESAppli_ToolTable::NbCases);
  EXPECT_FALSE(IGESAppli_ToolTable::IsCase(0));
  EXPECT_FALSE(IGESAppli_ToolTable::IsCase(20));
}

TEST(IGESAppli_Frame, ProtocolRestsOnTheDefinitionAndDrawingProtocols)
{
  const Handle(IGESData_Protocol) aProtocol = AppliProtocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(2, aProtocol->NbResources());
  ASSERT_FALSE(IGESDefs::Protocol().IsNull());
  ASSERT_FALSE(IGESDraw::Protocol().IsNull());
  // Handles compare by address, so this asks for the very protocol objects the two packages
  // return, in this order. The conversion to the base handle gives both sides the same type.
  EXPECT_EQ(Handle(Interface_Protocol)(IGESDefs::Protocol()), aProtocol->Resource(1));
  EXPECT_EQ(Handle(Interface_Protocol)(IGESDraw::Protocol()), aProtocol->Resource(2));
  // Resources are numbered from 1, so with two of them 0, 3 and -1 are all outside. The answer
  // must be a null handle, not an exception.
  for (const int aNum : {0, 3, -1})
    EXPECT_TRUE(aProtocol->Resource(aNum).IsNull()) << aNum;
  // A class of another package and a null type both give 0, the number that means the protocol
  // does not recognize the type.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESGeom_Line)));
  EXPECT_EQ(0, aProtocol->TypeNumber(Handle(Standard_Type)()));
}

TEST(IGESAppli_Frame, SecondInitRegistersNothingMore)
{
  const Handle(IGESData_Protocol) aProtocol = AppliProtocol();
  // The package is already set up by now, so this call must leave both the protocol object and the
  // module lists as they were. The counts below would reach 2 if it registered again.
  IGESAppli::Init();
  EXPECT_EQ(aProtocol, Handle(IGESData_Protocol)(IGESAppli::Protocol()));
  // One module of each kind for the package, the reader and writer modules
  // two separate objects.
  int                  aNbGeneral = 0;
  // A library built on a protocol also brings in the modules of the protocols it rests on. The
  // loops therefore filter by module class instead of counting all that they meet.
  Interface_GeneralLib aGeneral(aProtocol);
  for (aGeneral.Start(); aGeneral.More(); aGeneral.Next())
    aNbGeneral += aGeneral.Module()->IsKind(STANDARD_TYPE(IGESAppli_GeneralModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbGeneral);
  int                        aNbReader = 0;
  // Kept past the loop so that the writer loop below can compare its module with it by address.
  // The class is the same for both, so a test by type could not tell a shared object from two.
  Handle(Standard_Transient) aReaderModule;
  Interface_ReaderLib        aReader(aProtocol);
  for (aReader.Start(); aReader.More(); aReader.Next())
    if (aReader.Module()->IsKind(STANDARD_TYPE(IGESAppli_ReadWriteModule)))
    {
      ++aNbReader;
      aReaderModule = aReader.Module();
    }
  EXPECT_EQ(1, aNbReader);
  int                aNbWriter = 0;
  IGESData_WriterLib aWriter(aProtocol);
  for (aWriter.Start(); aWriter.More(); aWriter.Next())
    if (aWriter.Module()->IsKind(STANDARD_TYPE(IGESAppli_ReadWriteModule)))
    {
      ++aNbWriter;
      EXPECT_NE(aReaderModule, Handle(Standard_Transient)(aWriter.Module()));
    }
  EXPECT_EQ(1, aNbWriter);
  int                  aNbSpecific = 0;
  IGESData_SpecificLib aSpecific(aProtocol);
  for (aSpecific.Start(); aSpecific.More(); aSpecific.Next())
    aNbSpecific += aSpecific.Module()->IsKind(STANDARD_TYPE(IGESAppli_SpecificModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbSpecific);
}

TEST(IGESAppli_Frame, GeneralModuleCategoriesAndEmptyCases)
{
  const Handle(IGESData_Protocol)       aProtocol = AppliProtocol();
  const Handle(IGESAppli_GeneralModule) aGeneral  = new IGESAppli_GeneralModule();
  const Interface_ShareTool             aShares(new IGESData_IGESModel(), aProtocol);
  // A line belongs to the geometry package and to no case here. It serves as the foreign entity
  // and as a marker value for output handles.
  const Handle(Standard_Transient)      aLine = new IGESGeom_Line();
  struct CaseCategory
  {
    int         myCase;
    const char* myName;
  };
  // The category must follow from the case number alone, since the entity passed is a line
  // throughout. Numbers outside 1 to 19, here 0 and 20, must fall back to "Professional".
  const CaseCategory aCategories[] = {{4, "Piping"},        {5, "Piping"},       {17, "Piping"},       {2, "FEA"},
                                      {3, "FEA"},           {9, "FEA"},          {10, "FEA"},          {11, "FEA"},
                                      {12, "FEA"},          {1, "Professional"}, {7, "Professional"},  {19, "Professional"},
                                      {0, "Professional"},  {20, "Professional"}};
  for (const CaseCategory& aCase : aCategories)
    EXPECT_EQ(Interface_Category::Number(aCase.myName), aGeneral->CategoryNumber(aCase.myCase, aLine, aShares))
      << aCase.myCase;
  // Number gives 0 for a name it does not know, so two unknown names would compare equal and the
  // loop above would prove nothing. Different numbers here rule that out for this pair.
  EXPECT_NE(Interface_Category::Number("FEA"), Interface_Category::Number("Piping"));

  // Outside the cases, or in a case whose class is not held: no entity made.
  for (const int aCase : {0, 20, -3})
  {
    // The handle starts on the line, not on null, so that a refused NewVoid that cleared or
    // replaced it would be noticed.
    Handle(Standard_Transient) anEnt = aLine;
    EXPECT_FALSE(aGeneral->NewVoid(aCase, anEnt)) << aCase;
    EXPECT_EQ(aLine, anEnt);
  }
  for (int aCase = 1; aCase <= 19; ++aCase)
  {
    Handle(Standard_Transient) anEnt = aLine;
    const bool                 aMade = aGeneral->NewVoid(aCase, anEnt);
    // A class that is made must also be known to the protocol under the same number. For case 12,
    // NewVoid makes a node and TypeNumber of its class has to lead back to 12.
    EXPECT_EQ(IGESAppli_ToolTable::IsCase(aCase), aMade) << aCase;
    if (!aMade)
      EXPECT_EQ(aLine, anEnt) << aCase;
    else
      EXPECT_EQ(aCase, aProtocol->TypeNumber(anEnt->DynamicType())) << aCase;
    // An entity of another package under any case: no rules, no correction.
    EXPECT_FALSE(aGeneral->DirChecker(aCase, Handle(IGESData_IGESEntity)::DownCast(aLine)).IsSet()) << aCase;
    // The module has to look at the class of the entity and not trust the case number. A false
    // return means that nothing was changed.
    EXPECT_FALSE(Handle(IGESAppli_SpecificModule)(new IGESAppli_SpecificModule())
                   ->OwnCorrect(aCase, Handle(IGESData_IGESEntity)::DownCast(aLine)))
      << aCase;
  }
}

TEST(IGESAppli_Frame, HeldCasesDispatchOnlyToTheirOwnClass)
{
  const Handle(IGESData_Protocol)        aProtocol = AppliProtocol();
  const Handle(IGESAppli_GeneralModule)  aGeneral  = new IGESAppli_GeneralModule();
  const Handle(IGESAppli_SpecificModule) aSpecific = new IGESAppli_SpecificModule();
  Handle(Standard_Transient)             aMade;
  ASSERT_TRUE(aGeneral->NewVoid(12, aMade));
  const Handle(IGESAppli_Node) aNode = Handle(IGESAppli_Node)::DownCast(aMade);
  ASSERT_FALSE(aNode.IsNull());
  // A node made by NewVoid has type number 0 until it is filled. The last check of this test
  // relies on that starting value.
  EXPECT_EQ(0, aNode->TypeNumber());
  EXPECT_EQ(12, aProtocol->TypeNumber(STANDARD_TYPE(IGESAppli_Node)));
  EXPECT_TRUE(aGeneral->DirChecker(12, aNode).IsSet());
  // Under the case of the finite element, a node has no rules.
  EXPECT_FALSE(aGeneral->DirChecker(3, aNode).IsSet());
  EXPECT_FALSE(aSpecific->OwnCorrect(12, aNode));
  // A node under case 1 is a mismatch of class, while under case 12 it is the right class with
  // nothing to correct. Both must answer false.
  EXPECT_FALSE(aSpecific->OwnCorrect(1, aNode));
  // A copy between entities of other classes than the case's does nothing.
  Interface_CopyTool           aTC(new IGESData_IGESModel(), aProtocol);
  const Handle(IGESAppli_Node) aTarget = new IGESAppli_Node();
  // Here the source is of the wrong class and the target fits. In the next call source and target
  // agree with each other but not with case 3. Either mismatch must leave the target untouched.
  aGeneral->OwnCopyCase(12, new IGESGeom_Line(), aTarget, aTC);
  aGeneral->OwnCopyCase(3, aNode, aTarget, aTC);
  // Still 0, as for a new node, so neither call has initialized the target.
  EXPECT_EQ(0, aTarget->TypeNumber());
}

TEST(IGESAppli_Frame, EachRecordReadsIntoTheClassOfItsCase)
{
  // One valid record of each definition and application type held (the
  // definitions are read through the application protocol's resources).
  struct Record
  {
    int         myType, myForm;
    const char* myParams;
  };
  // The order of the rows matters, because the parameters point to other rows. Record n has
  // directory number 2n - 1, so the 13 in the 136 and 418 records is the seventh row, the node,
  // and the 9 in the 418 record is the fifth row. Inserting a row means renumbering those
  // pointers.
  const Record aRecords[] = {{302, 5001, "302,1,1,1,1,7;"},
                             {322, 0, "322,,5,1,8,3,1;"},
                             {406, 27, "406,2,1HG,0;"},
                             {306, 0, "306,5HMACRO,600,3HLET,9HEND MACRO;"},
                             {406, 11, "406,6,1,1,1,3,1,2.5;"},
                             {316, 0, "316,1,4HTYPE,2HMM,1.;"},
                             {134, 0, "134,0.,0.,0.,0;"},
                             {136, 0, "136,1,1,13,2HEL;"},
                             {418, 0, "418,1,1,13,9;"}};
  std::vector<IGESTest::Entity> aRecs;
  for (const Record& aRec : aRecords)
    aRecs.push_back(record(aRec.myType, aRec.myForm, aRec.myParams));
  const Handle(IGESData_IGESModel) aModel = ReadRecords(aRecs);
  ASSERT_FALSE(aModel.IsNull());
  // The loop pairs entity i with row i - 1, so a lost or added entity would shift the comparisons
  // or run past the table.
  ASSERT_EQ(static_cast<int>(aRecs.size()), aModel->NbEntities());
  const Handle(IGESAppli_ReadWriteModule) anAppli = new IGESAppli_ReadWriteModule();
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(i);
    // A record no module recognizes is still kept as an undefined entity with its type number. The
    // comparison of type numbers below would pass for it, so the class is tested first.
    EXPECT_FALSE(anEnt->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity))) << i;
    EXPECT_EQ(aRecords[i - 1].myType, anEnt->TypeNumber()) << i;
    const int aCase = anAppli->CaseIGES(aRecords[i - 1].myType, aRecords[i - 1].myForm);
    const int aDefsCase = IGESDefs::Protocol()->TypeNumber(anEnt->DynamicType());
    // For 134 form 0 the case is 12, and the protocol must give 12 for the class that was read.
    // For 406 form 11 the case is 0, so the class must instead be known to the protocol of the
    // definitions.
    EXPECT_TRUE(aCase != 0 ? AppliProtocol()->TypeNumber(anEnt->DynamicType()) == aCase : aDefsCase != 0) << i;
  }
}
