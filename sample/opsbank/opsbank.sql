-- The sample OPSBANK record database "opsbank-trov-sqlite.db" of the bundled
-- installation: invented operation, crop and residue records, each an XML text
-- in the data column, found by the name column. The build turns this file into
-- the database; the repository keeps only this text.
--
-- Operation records carry their STIR value twice: the parameter view reads the
-- tags under <aeolatags>, the management row summary reads <aeola-tags>.
-- Crop and residue records share one form (<trovcrop>); residues have no yield tags.

BEGIN TRANSACTION;

CREATE TABLE operations (name TEXT NOT NULL, data TEXT);
CREATE TABLE vegetations (name TEXT NOT NULL, data TEXT);
CREATE TABLE residues (name TEXT NOT NULL, data TEXT);
CREATE INDEX operations_name ON operations (name);
CREATE INDEX vegetations_name ON vegetations (name);
CREATE INDEX residues_name ON residues (name);

-- Operations

INSERT INTO operations (name, data) VALUES ('Chisel plow',
'<trovoperation>
  <name>Chisel plow</name>
  <path>Operations\Tillage\Chisel plow</path>
  <comments>Twisted shank chisel to 20 cm, shanks 30 cm apart.</comments>
  <aeolatags>
    <ostir>52.0</ostir>
    <oenergyarea>14.6</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>52.0</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Chisel plow</name>
      <trovkey>CHISEL</trovkey>
      <pcode>1</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.2032</tdmean>
      <rro>0.0381</rro>
      <rho>0.1016</rho>
      <rint>0.3048</rint>
      <mfo1>0.65</mfo1>
      <mfo2>0.45</mfo2>
      <rmfo1>0.55</rmfo1>
      <rmfo2>0.4</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Chisel plow, straight point',
'<trovoperation>
  <name>Chisel plow, straight point</name>
  <path>Operations\Tillage\Chisel plow, straight point</path>
  <comments>Straight point chisel to 15 cm, leaves a ridged surface.</comments>
  <aeolatags>
    <ostir>45.5</ostir>
    <oenergyarea>13.1</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>45.5</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Chisel plow, straight point</name>
      <trovkey>CHISEL_ST</trovkey>
      <pcode>1</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.1524</tdmean>
      <rro>0.0254</rro>
      <rho>0.1016</rho>
      <rint>0.3048</rint>
      <mfo1>0.5</mfo1>
      <mfo2>0.35</mfo2>
      <rmfo1>0.45</rmfo1>
      <rmfo2>0.3</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Cultivator, field, 6-12 in sweeps',
'<trovoperation>
  <name>Cultivator, field, 6-12 in sweeps</name>
  <path>Operations\Tillage\Cultivator, field, 6-12 in sweeps</path>
  <comments>Seedbed preparation with sweeps to 7.5 cm.</comments>
  <aeolatags>
    <ostir>19.5</ostir>
    <oenergyarea>6.4</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>19.5</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Cultivator, field, 6-12 in sweeps</name>
      <trovkey>CULT_FIELD</trovkey>
      <pcode>2</pcode>
      <cltpos>1</cltpos>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.0762</tdmean>
      <rro>0.0127</rro>
      <rho>0.0508</rho>
      <rint>0.2032</rint>
      <mfo1>0.3</mfo1>
      <mfo2>0.2</mfo2>
      <rmfo1>0.3</rmfo1>
      <rmfo2>0.2</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Cultivator, row, ridge till',
'<trovoperation>
  <name>Cultivator, row, ridge till</name>
  <path>Operations\Tillage\Cultivator, row, ridge till</path>
  <comments>Row cultivator that rebuilds the ridges between rows.</comments>
  <aeolatags>
    <ostir>23.4</ostir>
    <oenergyarea>7.0</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>23.4</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Cultivator, row, ridge till</name>
      <trovkey>CULT_RIDGE</trovkey>
      <pcode>2</pcode>
      <cltpos>2</cltpos>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.6</surdis>
      <tdmean>0.0762</tdmean>
      <rro>0.0127</rro>
      <rho>0.1524</rho>
      <rint>0.762</rint>
      <mfo1>0.35</mfo1>
      <mfo2>0.2</mfo2>
      <rmfo1>0.35</rmfo1>
      <rmfo2>0.2</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Disk',
'<trovoperation>
  <name>Disk</name>
  <path>Operations\Tillage\Disk</path>
  <comments>Offset disk, one pass.</comments>
  <aeolatags>
    <ostir>39.0</ostir>
    <oenergyarea>9.8</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>39.0</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Disk</name>
      <trovkey>DISK</trovkey>
      <pcode>1</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.1016</tdmean>
      <rro>0.0254</rro>
      <rho>0.0508</rho>
      <rint>0.2286</rint>
      <mfo1>0.55</mfo1>
      <mfo2>0.4</mfo2>
      <rmfo1>0.5</rmfo1>
      <rmfo2>0.35</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Disk, tandem, secondary operation',
'<trovoperation>
  <name>Disk, tandem, secondary operation</name>
  <path>Operations\Tillage\Disk, tandem, secondary operation</path>
  <comments>Tandem disk after primary tillage, to 10 cm.</comments>
  <aeolatags>
    <ostir>39.0</ostir>
    <oenergyarea>9.0</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>39.0</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Disk, tandem, secondary operation</name>
      <trovkey>DISK_TAND</trovkey>
      <pcode>1</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.1016</tdmean>
      <rro>0.0127</rro>
      <rho>0.0508</rho>
      <rint>0.2286</rint>
      <mfo1>0.55</mfo1>
      <mfo2>0.4</mfo2>
      <rmfo1>0.5</rmfo1>
      <rmfo2>0.35</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Harrow, spike tooth',
'<trovoperation>
  <name>Harrow, spike tooth</name>
  <path>Operations\Tillage\Harrow, spike tooth</path>
  <comments>Light harrow that levels the surface.</comments>
  <aeolatags>
    <ostir>6.6</ostir>
    <oenergyarea>3.3</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>6.6</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Harrow, spike tooth</name>
      <trovkey>HARROW_SPIKE</trovkey>
      <pcode>4</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.0254</tdmean>
      <rro>0.0102</rro>
      <rho>0.0</rho>
      <rint>0.0</rint>
      <mfo1>0.15</mfo1>
      <mfo2>0.1</mfo2>
      <rmfo1>0.15</rmfo1>
      <rmfo2>0.1</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Moldboard plow',
'<trovoperation>
  <name>Moldboard plow</name>
  <path>Operations\Tillage\Moldboard plow</path>
  <comments>Inverting plow to 20 cm; buries most residue.</comments>
  <aeolatags>
    <ostir>152.8</ostir>
    <oenergyarea>22.5</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>152.8</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Moldboard plow</name>
      <trovkey>MOLDBOARD</trovkey>
      <pcode>1</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>1.0</surdis>
      <tdmean>0.2032</tdmean>
      <rro>0.0635</rro>
      <rho>0.0</rho>
      <rint>0.0</rint>
      <mfo1>0.95</mfo1>
      <mfo2>0.9</mfo2>
      <rmfo1>0.95</rmfo1>
      <rmfo2>0.9</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Drill, double disk, winter wheat',
'<trovoperation>
  <name>Drill, double disk, winter wheat</name>
  <path>Operations\Planting\Drill, double disk, winter wheat</path>
  <comments>Grain drill with double disk openers; plants winter wheat.</comments>
  <aeolatags>
    <ostir>8.1</ostir>
    <oenergyarea>5.2</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>8.1</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Drill, double disk</name>
      <trovkey>DRILL_DD</trovkey>
      <pcode>2</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.85</surdis>
      <tdmean>0.0381</tdmean>
      <rro>0.0102</rro>
      <rho>0.0254</rho>
      <rint>0.1905</rint>
      <mfo1>0.1</mfo1>
      <mfo2>0.05</mfo2>
      <rmfo1>0.1</rmfo1>
      <rmfo2>0.05</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
  <process>
    <plant name="Wheat, winter">
      <name>Wheat, winter</name>
      <rowWidth>0.1905</rowWidth>
      <canopyCoverAdjust>0</canopyCoverAdjust>
    </plant>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Planter',
'<trovoperation>
  <name>Planter</name>
  <path>Operations\Planting\Planter</path>
  <comments>A planter without a set crop; the crop is chosen in the management.</comments>
  <aeolatags>
    <ostir>2.4</ostir>
    <oenergyarea>4.4</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>2.4</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Planter</name>
      <trovkey>PLANTER</trovkey>
      <pcode>2</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.15</surdis>
      <tdmean>0.0508</tdmean>
      <rro>0.0102</rro>
      <rho>0.0</rho>
      <rint>0.762</rint>
      <mfo1>0.1</mfo1>
      <mfo2>0.05</mfo2>
      <rmfo1>0.1</rmfo1>
      <rmfo2>0.05</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
  <process>
    <plant name="">
      <name></name>
      <rowWidth>0.762</rowWidth>
      <canopyCoverAdjust>1</canopyCoverAdjust>
    </plant>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Planter, double disk opener',
'<trovoperation>
  <name>Planter, double disk opener</name>
  <path>Operations\Planting\Planter, double disk opener</path>
  <comments>Row planter with double disk openers, 76 cm rows.</comments>
  <aeolatags>
    <ostir>2.4</ostir>
    <oenergyarea>4.6</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>2.4</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Planter, double disk opener</name>
      <trovkey>PLANTER_DD</trovkey>
      <pcode>2</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.15</surdis>
      <tdmean>0.0508</tdmean>
      <rro>0.0102</rro>
      <rho>0.0</rho>
      <rint>0.762</rint>
      <mfo1>0.1</mfo1>
      <mfo2>0.05</mfo2>
      <rmfo1>0.1</rmfo1>
      <rmfo2>0.05</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
  <process>
    <plant name="">
      <name></name>
      <rowWidth>0.762</rowWidth>
      <canopyCoverAdjust>1</canopyCoverAdjust>
    </plant>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Planter, no-till, farmer''s row cleaner',
'<trovoperation>
  <name>Planter, no-till, farmer''s row cleaner</name>
  <path>Operations\Planting\Planter, no-till, farmer''s row cleaner</path>
  <comments>No-till planter with row cleaners that move residue off the row.</comments>
  <aeolatags>
    <ostir>3.2</ostir>
    <oenergyarea>4.9</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>3.2</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Planter, no-till, row cleaner</name>
      <trovkey>PLANTER_NT_RC</trovkey>
      <pcode>2</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.2</surdis>
      <tdmean>0.0381</tdmean>
      <rro>0.0102</rro>
      <rho>0.0</rho>
      <rint>0.762</rint>
      <mfo1>0.15</mfo1>
      <mfo2>0.1</mfo2>
      <rmfo1>0.15</rmfo1>
      <rmfo2>0.1</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
  <process>
    <plant name="">
      <name></name>
      <rowWidth>0.762</rowWidth>
      <canopyCoverAdjust>1</canopyCoverAdjust>
    </plant>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Planter, soybean, 30 in rows',
'<trovoperation>
  <name>Planter, soybean, 30 in rows</name>
  <path>Operations\Planting\Planter, soybean, 30 in rows</path>
  <comments>Row planter set for soybeans in 76 cm rows.</comments>
  <aeolatags>
    <ostir>2.4</ostir>
    <oenergyarea>4.4</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>2.4</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Planter, soybean</name>
      <trovkey>PLANTER_SOY</trovkey>
      <pcode>2</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.15</surdis>
      <tdmean>0.0508</tdmean>
      <rro>0.0102</rro>
      <rho>0.0</rho>
      <rint>0.762</rint>
      <mfo1>0.1</mfo1>
      <mfo2>0.05</mfo2>
      <rmfo1>0.1</rmfo1>
      <rmfo2>0.05</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
  <process>
    <plant name="Soybeans">
      <name>Soybeans</name>
      <rowWidth>0.762</rowWidth>
      <canopyCoverAdjust>1</canopyCoverAdjust>
    </plant>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Seeding, broadcast, cover crop',
'<trovoperation>
  <name>Seeding, broadcast, cover crop</name>
  <path>Operations\Planting\Seeding, broadcast, cover crop</path>
  <comments>Broadcast seeding of a winter rye cover after harvest.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>1.5</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <plant name="Rye, winter, cover">
      <name>Rye, winter, cover</name>
      <rowWidth>0.0</rowWidth>
      <canopyCoverAdjust>0</canopyCoverAdjust>
    </plant>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Bale straw or residue',
'<trovoperation>
  <name>Bale straw or residue</name>
  <path>Operations\Harvest\Bale straw or residue</path>
  <comments>Removes flat and standing residue as bales.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>4.1</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <remove-residue>
      <flatamount>0.6</flatamount>
      <standamount>0.2</standamount>
    </remove-residue>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Harvest, hay, cutting',
'<trovoperation>
  <name>Harvest, hay, cutting</name>
  <path>Operations\Harvest\Harvest, hay, cutting</path>
  <comments>Cuts the hay crop; the plants regrow.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>8.9</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <remove-live>
      <amount>0.8</amount>
    </remove-live>
  </process>
  <process>
    <flatten-residue>
      <amount>0.1</amount>
    </flatten-residue>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Harvest, killing crop',
'<trovoperation>
  <name>Harvest, killing crop</name>
  <path>Operations\Harvest\Harvest, killing crop</path>
  <comments>Combine harvest that ends the crop; stalks are left on the field.</comments>
  <aeolatags>
    <ostir>0.5</ostir>
    <oenergyarea>15.4</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.5</ostir>
  </aeola-tags>
  <process>
    <remove-live>
      <amount>0.45</amount>
    </remove-live>
  </process>
  <process>
    <kill-crop/>
  </process>
  <process>
    <flatten-residue>
      <amount>0.15</amount>
    </flatten-residue>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Harvest, silage',
'<trovoperation>
  <name>Harvest, silage</name>
  <path>Operations\Harvest\Harvest, silage</path>
  <comments>Chops the whole crop for silage.</comments>
  <aeolatags>
    <ostir>0.5</ostir>
    <oenergyarea>21.0</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.5</ostir>
  </aeola-tags>
  <process>
    <remove-live>
      <amount>0.9</amount>
    </remove-live>
  </process>
  <process>
    <kill-crop/>
  </process>
  <process>
    <remove-residue>
      <flatamount>0.1</flatamount>
      <standamount>0.8</standamount>
    </remove-residue>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Fallow, weed growth',
'<trovoperation>
  <name>Fallow, weed growth</name>
  <path>Operations\Other\Fallow, weed growth</path>
  <comments>Weeds left to grow on fallow ground add residue.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>0.0</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <add-residue name="">
      <name></name>
      <amount>250</amount>
    </add-residue>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Grazing, rotational, light',
'<trovoperation>
  <name>Grazing, rotational, light</name>
  <path>Operations\Other\Grazing, rotational, light</path>
  <comments>Livestock take part of the live biomass and leave the rest.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>0.0</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <remove-live-leave-not-yield>
      <amount>0.2</amount>
    </remove-live-leave-not-yield>
  </process>
  <process>
    <remove-live-not-yield>
      <amount>0.3</amount>
    </remove-live-not-yield>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Irrigation, sprinkler, fixed',
'<trovoperation>
  <name>Irrigation, sprinkler, fixed</name>
  <path>Operations\Other\Irrigation, sprinkler, fixed</path>
  <comments>A fixed amount of water from a sprinkler.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>2.2</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <irrigation>
      <name>Sprinkler, fixed 25 mm</name>
      <type>fixed</type>
      <rate>12.7</rate>
      <depth>0.0254</depth>
      <nozzle>0.5</nozzle>
      <mindepth>0</mindepth>
      <maxdepth>0</maxdepth>
      <ratio>0</ratio>
      <maxratio>0</maxratio>
    </irrigation>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Kill crop, herbicide',
'<trovoperation>
  <name>Kill crop, herbicide</name>
  <path>Operations\Other\Kill crop, herbicide</path>
  <comments>Burndown herbicide that ends an annual crop.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>0.8</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <kill-annual-crop/>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Manure spreader, solid',
'<trovoperation>
  <name>Manure spreader, solid</name>
  <path>Operations\Other\Manure spreader, solid</path>
  <comments>Spreads solid dairy manure on the surface.</comments>
  <aeolatags>
    <ostir>0.3</ostir>
    <oenergyarea>6.0</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.3</ostir>
  </aeola-tags>
  <process>
    <tillage>
      <name>Manure spreader</name>
      <trovkey>MANURE_SOLID</trovkey>
      <pcode>4</pcode>
      <numof>1</numof>
      <fact>0.25</fact>
      <surdis>0.1</surdis>
      <tdmean>0.0</tdmean>
      <rro>0.0102</rro>
      <rho>0.0</rho>
      <rint>0.0</rint>
      <mfo1>0.0</mfo1>
      <mfo2>0.0</mfo2>
      <rmfo1>0.0</rmfo1>
      <rmfo2>0.0</rmfo2>
      <rfrag>0.0</rfrag>
      <rnfrag>0.0</rnfrag>
    </tillage>
  </process>
  <process>
    <add-residue name="Manure, dairy, solid">
      <name>Manure, dairy, solid</name>
      <amount>250</amount>
    </add-residue>
  </process>
</trovoperation>');

INSERT INTO operations (name, data) VALUES ('Shredder, flail or rotary',
'<trovoperation>
  <name>Shredder, flail or rotary</name>
  <path>Operations\Other\Shredder, flail or rotary</path>
  <comments>Shreds standing stalks and flattens them.</comments>
  <aeolatags>
    <ostir>0.0</ostir>
    <oenergyarea>7.8</oenergyarea>
  </aeolatags>
  <aeola-tags>
    <ostir>0.0</ostir>
  </aeola-tags>
  <process>
    <flatten-residue>
      <amount>0.9</amount>
    </flatten-residue>
  </process>
</trovoperation>');

-- Crops

INSERT INTO vegetations (name, data) VALUES ('Corn, grain',
'<trovcrop>
  <name>Corn, grain</name>
  <path>Crops\Corn\Corn, grain</path>
  <comments>Field corn for grain, 76 cm rows.</comments>
  <tooltip>Corn for grain</tooltip>
  <trovkey>CORN_GRAIN</trovkey>
  <version>2024.1</version>
  <idc>1</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>28.0</beinp>
  <btemp>10.0</btemp>
  <cf>5.2</cf>
  <crit>60.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1700.0</gddmax>
  <hi>0.5</hi>
  <hmax>2.6</hmax>
  <iplant>1</iplant>
  <mfocod>2</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.19</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>6.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>15.5</hyldwater>
    <hyconfact>0.0628</hyconfact>
    <tgtyield>150.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Corn, grain, seed',
'<trovcrop>
  <name>Corn, grain, seed</name>
  <path>Crops\Corn\Corn, grain, seed</path>
  <comments>Seed corn; also the crop of a planter without a set crop.</comments>
  <tooltip>Seed corn</tooltip>
  <trovkey>CORN_SEED</trovkey>
  <version>2024.1</version>
  <idc>1</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>25.0</beinp>
  <btemp>10.0</btemp>
  <cf>5.2</cf>
  <crit>60.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1700.0</gddmax>
  <hi>0.45</hi>
  <hmax>2.2</hmax>
  <iplant>1</iplant>
  <mfocod>2</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.19</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>6.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>15.5</hyldwater>
    <hyconfact>0.0628</hyconfact>
    <tgtyield>112.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Corn, silage',
'<trovcrop>
  <name>Corn, silage</name>
  <path>Crops\Corn\Corn, silage</path>
  <comments>Field corn cut whole for silage.</comments>
  <tooltip>Corn for silage</tooltip>
  <trovkey>CORN_SILAGE</trovkey>
  <version>2024.1</version>
  <idc>1</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>28.0</beinp>
  <btemp>10.0</btemp>
  <cf>5.2</cf>
  <crit>60.0</crit>
  <critvm>0.0</critvm>
  <crunit>t/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1700.0</gddmax>
  <hi>0.9</hi>
  <hmax>2.6</hmax>
  <iplant>1</iplant>
  <mfocod>2</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.19</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>6.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>t/ac</hyldunits>
    <hyldwater>65.0</hyldwater>
    <hyconfact>2.2417</hyconfact>
    <tgtyield>20.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Rye, winter, cover',
'<trovcrop>
  <name>Rye, winter, cover</name>
  <path>Crops\Cover crops\Rye, winter, cover</path>
  <comments>Winter rye sown as a cover after harvest; not harvested.</comments>
  <tooltip>Rye cover</tooltip>
  <trovkey>RYE_COVER</trovkey>
  <version>2024.1</version>
  <idc>5</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>22.0</beinp>
  <btemp>2.0</btemp>
  <cf>5.2</cf>
  <crit>30.0</crit>
  <critvm>0.0</critvm>
  <crunit>t/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1100.0</gddmax>
  <hi>0.0</hi>
  <hmax>0.9</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.02</pltsp>
  <rcc>0.0</rcc>
  <rdmax>0.8</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>3.0</xmxlai>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Alfalfa',
'<trovcrop>
  <name>Alfalfa</name>
  <path>Crops\Hay\Alfalfa</path>
  <comments>Perennial alfalfa for hay, three cuttings a year.</comments>
  <tooltip>Alfalfa hay</tooltip>
  <trovkey>ALFALFA</trovkey>
  <version>2024.1</version>
  <idc>3</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>22.0</beinp>
  <btemp>4.0</btemp>
  <cf>5.0</cf>
  <crit>40.0</crit>
  <critvm>0.0</critvm>
  <crunit>t/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>0.0</gddmax>
  <hi>0.9</hi>
  <hmax>0.9</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.05</pltsp>
  <rcc>0.0</rcc>
  <rdmax>2.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.7</rtmmax>
  <spriod>30</spriod>
  <tmpmax>30.0</tmpmax>
  <tmpmin>-10.0</tmpmin>
  <xmxlai>5.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>t/ac</hyldunits>
    <hyldwater>15.0</hyldwater>
    <hyconfact>0.2242</hyconfact>
    <tgtyield>4.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Clover, red, farmer''s seed',
'<trovcrop>
  <name>Clover, red, farmer''s seed</name>
  <path>Crops\Legumes\Clover, red, farmer''s seed</path>
  <comments>Red clover grown from the farm''s own seed.</comments>
  <tooltip>Red clover</tooltip>
  <trovkey>CLOVER_RED</trovkey>
  <version>2024.1</version>
  <idc>8</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>20.0</beinp>
  <btemp>4.0</btemp>
  <cf>5.2</cf>
  <crit>40.0</crit>
  <critvm>0.0</critvm>
  <crunit>t/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>0.0</gddmax>
  <hi>0.8</hi>
  <hmax>0.5</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.03</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.5</rtmmax>
  <spriod>30</spriod>
  <tmpmax>28.0</tmpmax>
  <tmpmin>-12.0</tmpmin>
  <xmxlai>4.5</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>t/ac</hyldunits>
    <hyldwater>15.0</hyldwater>
    <hyconfact>0.2242</hyconfact>
    <tgtyield>2.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Brome, smooth',
'<trovcrop>
  <name>Brome, smooth</name>
  <path>Crops\Pasture\Brome, smooth</path>
  <comments>Cool-season perennial grass for pasture and hay.</comments>
  <tooltip>Smooth brome</tooltip>
  <trovkey>BROME</trovkey>
  <version>2024.1</version>
  <idc>6</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>18.0</beinp>
  <btemp>2.0</btemp>
  <cf>5.2</cf>
  <crit>30.0</crit>
  <critvm>0.0</critvm>
  <crunit>t/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>0.0</gddmax>
  <hi>0.8</hi>
  <hmax>0.6</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.02</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.2</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.6</rtmmax>
  <spriod>30</spriod>
  <tmpmax>28.0</tmpmax>
  <tmpmin>-15.0</tmpmin>
  <xmxlai>4.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>t/ac</hyldunits>
    <hyldwater>15.0</hyldwater>
    <hyconfact>0.2242</hyconfact>
    <tgtyield>2.5</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Oats, spring, ''Ogle''',
'<trovcrop>
  <name>Oats, spring, ''Ogle''</name>
  <path>Crops\Small grains\Oats, spring, ''Ogle''</path>
  <comments>Spring oats of the cultivar ''Ogle''.</comments>
  <tooltip>Spring oats</tooltip>
  <trovkey>OATS_OGLE</trovkey>
  <version>2024.1</version>
  <idc>2</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>25.0</beinp>
  <btemp>4.0</btemp>
  <cf>5.2</cf>
  <crit>40.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1300.0</gddmax>
  <hi>0.42</hi>
  <hmax>1.0</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.025</pltsp>
  <rcc>0.0</rcc>
  <rdmax>0.9</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>5.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>14.0</hyldwater>
    <hyconfact>0.0359</hyconfact>
    <tgtyield>80.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Wheat, winter',
'<trovcrop>
  <name>Wheat, winter</name>
  <path>Crops\Small grains\Wheat, winter</path>
  <comments>Winter wheat drilled in the fall.</comments>
  <tooltip>Winter wheat</tooltip>
  <trovkey>WHEAT_WINTER</trovkey>
  <version>2024.1</version>
  <idc>2</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>30.0</beinp>
  <btemp>4.0</btemp>
  <cf>5.2</cf>
  <crit>40.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1500.0</gddmax>
  <hi>0.42</hi>
  <hmax>0.9</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.02</pltsp>
  <rcc>0.0</rcc>
  <rdmax>0.9</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>-20.0</tmpmin>
  <xmxlai>5.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>13.5</hyldwater>
    <hyconfact>0.0673</hyconfact>
    <tgtyield>60.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Sorghum, grain',
'<trovcrop>
  <name>Sorghum, grain</name>
  <path>Crops\Sorghum\Sorghum, grain</path>
  <comments>Grain sorghum in 76 cm rows.</comments>
  <tooltip>Grain sorghum</tooltip>
  <trovkey>SORGHUM</trovkey>
  <version>2024.1</version>
  <idc>1</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>30.0</beinp>
  <btemp>10.0</btemp>
  <cf>5.2</cf>
  <crit>60.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1600.0</gddmax>
  <hi>0.45</hi>
  <hmax>1.2</hmax>
  <iplant>1</iplant>
  <mfocod>2</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.1</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>6.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>14.0</hyldwater>
    <hyconfact>0.0628</hyconfact>
    <tgtyield>90.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Soybean, mg 3',
'<trovcrop>
  <name>Soybean, mg 3</name>
  <path>Crops\Soybeans\Soybean, mg 3</path>
  <comments>Soybean of maturity group 3.</comments>
  <tooltip>Soybean, group 3</tooltip>
  <trovkey>SOY_MG3</trovkey>
  <version>2024.1</version>
  <idc>1</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>25.0</beinp>
  <btemp>10.0</btemp>
  <cf>5.2</cf>
  <crit>60.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1500.0</gddmax>
  <hi>0.31</hi>
  <hmax>1.0</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.04</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>5.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>13.0</hyldwater>
    <hyconfact>0.0673</hyconfact>
    <tgtyield>50.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

INSERT INTO vegetations (name, data) VALUES ('Soybeans',
'<trovcrop>
  <name>Soybeans</name>
  <path>Crops\Soybeans\Soybeans</path>
  <comments>Soybeans in 76 cm rows.</comments>
  <tooltip>Soybeans</tooltip>
  <trovkey>SOYBEANS</trovkey>
  <version>2024.1</version>
  <idc>1</idc>
  <bb>3.6</bb>
  <bbb>3.0</bbb>
  <beinp>25.0</beinp>
  <btemp>10.0</btemp>
  <cf>5.2</cf>
  <crit>60.0</crit>
  <critvm>0.0</critvm>
  <crunit>bu/a</crunit>
  <cuthgt>0.3048</cuthgt>
  <decfct>0.65</decfct>
  <diam>0.0508</diam>
  <dlai>0.8</dlai>
  <dropfc>0.98</dropfc>
  <extnct>0.65</extnct>
  <fact>0.3</fact>
  <flivmx>3.0</flivmx>
  <gddmax>1400.0</gddmax>
  <hi>0.31</hi>
  <hmax>1.0</hmax>
  <iplant>1</iplant>
  <mfocod>1</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <otemp>25.0</otemp>
  <pltol>0.0</pltol>
  <pltsp>0.04</pltsp>
  <rcc>0.0</rcc>
  <rdmax>1.0</rdmax>
  <rsr>0.25</rsr>
  <rtmmax>0.0</rtmmax>
  <spriod>30</spriod>
  <tmpmax>0.0</tmpmax>
  <tmpmin>0.0</tmpmin>
  <xmxlai>5.0</xmxlai>
  <aeolatags>
    <hyldflag>1</hyldflag>
    <hyldunits>bu/ac</hyldunits>
    <hyldwater>13.0</hyldwater>
    <hyconfact>0.0673</hyconfact>
    <tgtyield>45.0</tgtyield>
    <cbaflag>1</cbaflag>
  </aeolatags>
</trovcrop>');

-- Residues

INSERT INTO residues (name, data) VALUES ('Corn stalks',
'<trovcrop>
  <name>Corn stalks</name>
  <path>Residues\Corn stalks</path>
  <comments>Stalks and leaves left after corn grain harvest.</comments>
  <tooltip>Corn stalks</tooltip>
  <trovkey>CORN_RES</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>5.2</cf>
  <fact>0.3</fact>
  <mfocod>2</mfocod>
  <oratea>0.0065</oratea>
  <orater>0.0065</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('Farmer''s mix, cover crop residue',
'<trovcrop>
  <name>Farmer''s mix, cover crop residue</name>
  <path>Residues\Farmer''s mix, cover crop residue</path>
  <comments>Mixed cover crop residue of a farm''s own seed mix.</comments>
  <tooltip>Farmer''s mix, cover crop residue</tooltip>
  <trovkey>COVER_MIX_RES</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>6.0</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.009</oratea>
  <orater>0.009</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('Manure, dairy, solid',
'<trovcrop>
  <name>Manure, dairy, solid</name>
  <path>Residues\Manure, dairy, solid</path>
  <comments>Solid dairy manure with bedding.</comments>
  <tooltip>Manure, dairy, solid</tooltip>
  <trovkey>MANURE_DAIRY</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>4.0</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.012</oratea>
  <orater>0.012</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('Rye cover residue',
'<trovcrop>
  <name>Rye cover residue</name>
  <path>Residues\Rye cover residue</path>
  <comments>Winter rye cover ended in spring.</comments>
  <tooltip>Rye cover residue</tooltip>
  <trovkey>RYE_RES</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>6.0</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.008</oratea>
  <orater>0.008</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('Soybean stubble',
'<trovcrop>
  <name>Soybean stubble</name>
  <path>Residues\Soybean stubble</path>
  <comments>Stems and pods left after soybean harvest.</comments>
  <tooltip>Soybean stubble</tooltip>
  <trovkey>SOY_RES</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>6.5</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.01</oratea>
  <orater>0.01</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('Wheat straw',
'<trovcrop>
  <name>Wheat straw</name>
  <path>Residues\Wheat straw</path>
  <comments>Straw left after wheat harvest.</comments>
  <tooltip>Wheat straw</tooltip>
  <trovkey>WHEAT_RES</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>5.5</cf>
  <fact>0.3</fact>
  <mfocod>2</mfocod>
  <oratea>0.0045</oratea>
  <orater>0.0045</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('weed residue; 0-3 mo',
'<trovcrop>
  <name>weed residue; 0-3 mo</name>
  <path>Residues\weed residue; 0-3 mo</path>
  <comments>Residue of young weeds, up to three months old.</comments>
  <tooltip>weed residue; 0-3 mo</tooltip>
  <trovkey>WEED_RES_0_3</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>7.0</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.011</oratea>
  <orater>0.011</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('weed residue; 3-6 mo',
'<trovcrop>
  <name>weed residue; 3-6 mo</name>
  <path>Residues\weed residue; 3-6 mo</path>
  <comments>Residue of weeds three to six months old.</comments>
  <tooltip>weed residue; 3-6 mo</tooltip>
  <trovkey>WEED_RES_3_6</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>6.0</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.009</oratea>
  <orater>0.009</orater>
  <rcc>0.0</rcc>
</trovcrop>');

INSERT INTO residues (name, data) VALUES ('Alfalfa residue',
'<trovcrop>
  <name>Alfalfa residue</name>
  <path>Residues\Alfalfa residue</path>
  <comments>Residue left after alfalfa hay.</comments>
  <tooltip>Alfalfa residue</tooltip>
  <trovkey>ALFALFA_RES</trovkey>
  <version>2024.1</version>
  <idc>0</idc>
  <cf>5.0</cf>
  <fact>0.3</fact>
  <mfocod>1</mfocod>
  <oratea>0.0075</oratea>
  <orater>0.0075</orater>
  <rcc>0.0</rcc>
</trovcrop>');

COMMIT;
